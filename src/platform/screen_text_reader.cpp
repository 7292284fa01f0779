#include "platform/screen.h"

namespace platform {

char screen_text_at(int row, int column) {
  const int x0 = (column - 1) * 8;
  const int y0 = (row - 1) * 16;
  int colour = -1;
  uint8_t bits[16] = {};
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int c = screen_pixel(x0 + x, y0 + y);
      if (c == 0) continue;
      if (colour >= 0 && c != colour) return '~';
      colour = c;
      bits[y] = static_cast<uint8_t>(bits[y] | (0x80 >> x));
    }
  }
  if (colour < 0) return ' ';
  for (int ch = 33; ch < 127; ++ch) {
    const uint8_t* glyph = font_glyph(static_cast<unsigned char>(ch));
    bool same = true;
    for (int y = 0; y < 16 && same; ++y) same = glyph[y] == bits[y];
    if (same) return static_cast<char>(ch);
  }
  return '~';
}

} // namespace platform
