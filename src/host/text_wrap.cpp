/*
 * Fills lines greedily, joining words with single blanks, so line breaks in the text are not kept.
 */
#include "host/text_wrap.h"

#include <sstream>

namespace host {

std::vector<std::string> wrap_text(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string line;
  for (std::string word; words >> word;) {
    if (!line.empty() && line.size() + 1 + word.size() <= width) {
      line += " " + word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    // At width 4 "abcdefghij" gives "abcd" and "efgh"; "ij" stays open for the next word.
    while (word.size() > width) {
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

} // namespace host
