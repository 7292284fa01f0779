#include "platform/code_page_437.h"

#include "platform/screen.h"

namespace platform {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// A code with a glyph of its own in the compiled font; the space is blank by right.
bool font_shows(unsigned char code) {
  if (code == ' ') return true;
  const uint8_t* rows = font_glyph(code);
  for (int row = 0; row < 16; ++row)
    if (rows[row] != 0) return true;
  return false;
}

} // namespace

char32_t next_code_point(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // C0h and C1h start only overlong forms, F5h and up nothing below 110000h.
  const int extra = lead < 0xC2 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF5 ? 3 : 0;
  if (extra == 0) return REPLACEMENT;
  char32_t value = lead & (0x3F >> extra);
  size_t next = at;
  for (int i = 0; i < extra; ++i, ++next) {
    if (next >= text.size() || !is_continuation(static_cast<unsigned char>(text[next])))
      return REPLACEMENT;
    value = (value << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are no characters.
  const char32_t least[] = {0, 0x80, 0x800, 0x10000};
  if (value < least[extra] || (value >= 0xD800 && value < 0xE000) || value > 0x10FFFF)
    return REPLACEMENT;
  at = next;
  return value;
}

std::string screen_text_of(std::string_view utf8) {
  std::string shown;
  for (size_t at = 0; at < utf8.size();) {
    const char32_t character = next_code_point(utf8, at);
    unsigned char code = '?';
    if (character >= 0x20 && character < 0x7F)
      code = static_cast<unsigned char>(character);
    else if (character == 0x00A0)
      code = ' ';
    else
      for (int high = 0; high < 128; ++high)
        if (CODE_PAGE_437_HIGH[high] == character &&
            font_shows(static_cast<unsigned char>(0x80 + high)))
          code = static_cast<unsigned char>(0x80 + high);
    shown += static_cast<char>(code);
  }
  return shown;
}

} // namespace platform
