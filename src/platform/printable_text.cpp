/*
 * Copies text byte by byte, sending control bytes through append_escaped_byte on the way.
 */
#include "platform/printable_text.h"

#include <cstdio>

namespace platform {

void append_escaped_byte(std::string& out, unsigned char byte) {
  switch (byte) {
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default: {
      char escape[8];
      // Six characters and the ending zero fit in escape, as byte is at most FFh.
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    }
  }
}

std::string printable_text(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 80h up would otherwise compare as below 20h and be
    // escaped.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F)
      out += c;
    else
      append_escaped_byte(out, byte);
  }
  return out;
}

std::string printable_path(const std::filesystem::path& path) {
  return printable_text(path.u8string());
}

} // namespace platform
