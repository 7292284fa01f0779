#include "output/json_text.h"

#include "platform/printable_text.h"

namespace host {

std::string json_string(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7F) {
      // Bytes outside printable ASCII are given as the code point of the same number, so
      // the output stays valid UTF-8 whatever the font shows.
      platform::append_escaped_byte(out, byte);
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

} // namespace host
