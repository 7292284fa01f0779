/*
 * Recognises a cell's character by rebuilding glyph rows from its lit pixels and comparing them
 * with the font's, so no separate store of characters is consulted.
 */
#include "platform/screen.h"

namespace platform {

char screen_text_at(int row, int column) {
  const int x0 = (column - 1) * TEXT_CELL_WIDTH;
  const int y0 = (row - 1) * TEXT_CELL_HEIGHT;
  // Stays -1 until a lit pixel is met, so an all-black cell can be told apart.
  int colour = -1;
  uint8_t bits[TEXT_CELL_HEIGHT] = {};
  for (int y = 0; y < TEXT_CELL_HEIGHT; ++y) {
    for (int x = 0; x < TEXT_CELL_WIDTH; ++x) {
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
    for (int y = 0; y < TEXT_CELL_HEIGHT && same; ++y) same = glyph[y] == bits[y];
    if (same) return static_cast<char>(ch);
  }
  return '~';
}

} // namespace platform
