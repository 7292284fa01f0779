/*
 * Turns a typed command into program arguments in two passes. Splitting comes first and filling in
 * second, so blanks in an inserted path cannot start a new word.
 */
#include "editor/shell/test_command_words.h"

namespace tavix {

// One pass over the characters: quote holds the quote mark still open, or 0. in_word is kept apart
// from the text, so '' gives an empty word, and a"b c"d gives the single word ab cd.
std::optional<std::vector<std::string>> split_command_words(const std::string& command) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  char quote = 0;
  for (const char character : command) {
    if (quote) {
      if (character == quote) {
        quote = 0;
      } else {
        word += character;
      }
    } else if (character == '\'' || character == '"') {
      quote = character;
      in_word = true;
    } else if (character == ' ' || character == '\t') {
      // In a run of blanks only the first ends a word; the others find in_word false.
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += character;
      in_word = true;
    }
  }
  if (quote) return std::nullopt;
  if (in_word) words.push_back(word);
  if (words.empty()) return std::nullopt;
  return words;
}

std::vector<std::string> with_places(const std::vector<std::string>& words,
                                     const TestRunPlaces& places) {
  std::vector<std::string> result;
  for (const std::string& word : words) {
    std::string out;
    for (size_t i = 0; i < word.size(); ++i) {
      // At the word's end next is '\0', so a last lone % is copied as it is.
      const char next = i + 1 < word.size() ? word[i + 1] : '\0';
      if (word[i] != '%' || next == '\0') {
        out += word[i];
        continue;
      }
      switch (next) {
        case 'f':
          out += places.level_file;
          break;
        case 'd':
          out += places.game_folder;
          break;
        case 'e':
          out += std::to_string(places.episode);
          break;
        case 'l':
          out += std::to_string(places.level);
          break;
        case '%':
          out += '%';
          break;
        default:
          out += word.substr(i, 2);
          break;
      }
      // Skips the character after the %, so %%f gives %f and not the file name.
      ++i;
    }
    result.push_back(out);
  }
  return result;
}

} // namespace tavix
