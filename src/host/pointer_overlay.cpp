/*
 * Paints the mouse arrow and the brush's outline into a frame of pixels the caller owns. The
 * outline's box is worked out first, from the editor's global outline state and the pointer's
 * cell, then plotted; the arrow comes from a fixed character picture. Both painters clip pixel by
 * pixel, so a shape partly off the frame keeps its visible part.
 */
#include "host/pointer_overlay.h"

#include <algorithm>
#include <cstddef>

#include "editor/video/view_layout.h"
#include "model/globals.h"

namespace host {
namespace {

constexpr uint32_t OUTLINE = 0x000000;
constexpr uint32_t FILL = 0xFFFFFF;

// 'X' outline, 'o' fill, anything else leaves the frame alone.
constexpr const char* ARROW[POINTER_HEIGHT] = {
    "X          ", "XX         ", "XoX        ", "XooX       ", "XoooX      ", "XooooX     ",
    "XoooooX    ", "XooooooX   ", "XoooooooX  ", "XooooooooX ", "XoooooXXXXX", "XooXooX    ",
    "XoX XooX   ", "XX  XooX   ", "X    XooX  ", "     XooX  ", "      XX   ",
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
      if (shape == 'X' || shape == 'o')
        frame[static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)] =
            shape == 'X' ? OUTLINE : FILL;
    }
  }
}

std::optional<OutlineBox> brush_outline_box(int x, int y) {
  const tavix::BrushOutline& outline = tavix::brush_outline;
  if (!tavix::brush_outline_on || !outline.shown || y < tavix::VIEW_TOP || x < 0)
    return std::nullopt;
  // Columns of cells count from pixel 0, rows from VIEW_TOP. A negative remainder would snap the
  // wrong way, which the early return above rules out.
  const int cell_x = x - x % tavix::CELL_PIXELS;
  const int cell_y = y - (y - tavix::VIEW_TOP) % tavix::CELL_PIXELS;
  const int left = std::max(cell_x + outline.dx, 0);
  const int top = std::max(cell_y + outline.dy, tavix::VIEW_TOP);
  // Right and bottom are exclusive and start from the uncut offset, so a cut on the left narrows
  // the box instead of moving it: cell_x 0, dx -8, width 24 give left 0, right 16.
  const int right =
      std::min(cell_x + outline.dx + outline.width, tavix::VIEW_COLUMNS * tavix::CELL_PIXELS);
  const int bottom = std::min(cell_y + outline.dy + outline.height,
                              tavix::VIEW_TOP + tavix::VIEW_ROWS * tavix::CELL_PIXELS);
  if (right <= left || bottom <= top) return std::nullopt;
  return OutlineBox{left, top, right - left, bottom - top};
}

void draw_brush_outline(uint32_t* frame, int width, int height, int x, int y) {
  if (const std::optional<OutlineBox> box = brush_outline_box(x, y)) {
    const auto plot = [&](int px, int py) {
      if (px >= 0 && py >= 0 && px < width && py < height)
        frame[static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)] =
            BRUSH_OUTLINE_COLOUR;
    };
    // The last column and row inside the box: x 10 with width 3 covers 10 to 12.
    const int right = box->x + box->width - 1, bottom = box->y + box->height - 1;
    for (int px = box->x; px <= right; ++px) {
      plot(px, box->y);
      plot(px, bottom);
    }
    for (int py = box->y; py <= bottom; ++py) {
      plot(box->x, py);
      plot(right, py);
    }
  }
}

} // namespace host
