/*
 * Paints a fixed arrow bitmap into a pixel frame, its top left cell, the tip, at the given
 * position. Cells outside the frame are skipped one by one, so the position may lie partly or
 * wholly outside it, negative values included.
 */
#include "host/pointer_overlay.h"

#include <cstddef>

namespace host {
namespace {

constexpr uint32_t OUTLINE = 0x000000;
constexpr uint32_t FILL = 0xFFFFFF;

// 'X' outline, 'o' fill, anything else leaves the frame alone.
constexpr const char* ARROW[POINTER_HEIGHT] = {
    "X          ",
    "XX         ",
    "XoX        ",
    "XooX       ",
    "XoooX      ",
    "XooooX     ",
    "XoooooX    ",
    "XooooooX   ",
    "XoooooooX  ",
    "XooooooooX ",
    "XoooooXXXXX",
    "XooXooX    ",
    "XoX XooX   ",
    "XX  XooX   ",
    "X    XooX  ",
    "     XooX  ",
    "      XX   ",
};

} // namespace

void draw_pointer(uint32_t* frame, int width, int height, int x, int y) {
  for (int row = 0; row < POINTER_HEIGHT; ++row) {
    const int py = y + row;
    if (py < 0 || py >= height) continue;
    for (int column = 0; column < POINTER_WIDTH; ++column) {
      const int px = x + column;
      if (px < 0 || px >= width) continue;
      const char shape = ARROW[row][column];
      // Rows follow each other without padding: in a frame 640 wide, px 5 on py 2 is index 1285.
      if (shape == 'X' || shape == 'o')
        frame[static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)] =
            shape == 'X' ? OUTLINE : FILL;
    }
  }
}

} // namespace host
