// Rectangle outlines, clipped pixel by pixel to the screen.
#include <algorithm>

#include "platform/screen.h"
#include "platform/screen_painting.h"
#include "platform/vga.h"

namespace platform {

namespace {

void horizontal_edge(int left, int right, int y, uint8_t colour) {
  if (y < 0 || y >= SCREEN_HEIGHT) return;
  // Clamping both ends keeps paint_pixel's precondition: -5..700 becomes 0..639, and a span wholly
  // outside, such as 650..700, gives an empty loop.
  for (int x = std::max(left, 0); x <= std::min(right, SCREEN_WIDTH - 1); ++x)
    paint_pixel(x, y, colour);
}

void vertical_edge(int x, int top, int bottom, uint8_t colour) {
  if (x < 0 || x >= SCREEN_WIDTH) return;
  for (int y = std::max(top, 0); y <= std::min(bottom, SCREEN_HEIGHT - 1); ++y)
    paint_pixel(x, y, colour);
}

} // namespace

void draw_rectangle(int x1, int y1, int x2, int y2, uint8_t colour) {
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  colour &= 0x0F;
  // Corners are painted twice, as are whole edges when both corners share a row or column;
  // paint_pixel sets plane bits outright, so the repeat changes nothing.
  horizontal_edge(left, right, top, colour);
  horizontal_edge(left, right, bottom, colour);
  vertical_edge(left, top, bottom, colour);
  vertical_edge(right, top, bottom, colour);
  screen_leave_registers();
}

} // namespace platform
