/*
 * Converts screen pixels to 8-pixel cells and runs the drag that selects a block. The drag polls
 * the mouse in its own loop, so the caller gets control back only once the right button is up.
 * Corners are rounded to cells before they are ordered, which lets the size helpers divide by 8
 * without a remainder.
 */
#include "editor/editing/selection_drag.h"

#include <utility>

#include "editor/base/mouse_interface.h"
#include "editor/video/view_layout.h"
#include "model/globals.h"
#include "platform/screen.h"

namespace tavix {

namespace {
constexpr uint8_t SELECTION_COLOUR = 5;
} // namespace

// The offsets go with the anchor and the moving corner as named, so a drag to the left or
// upwards puts the inner two outside the first.
void draw_selection_outlines(int X1, int Y1, int X2, int Y2) {
  for (int inset = 0; inset < 3; ++inset) {
    platform::draw_rectangle(X1 + inset, Y1 + inset, X2 - inset, Y2 - inset, SELECTION_COLOUR);
  }
}

int16_t round_down_to_cell(int16_t pixel) {
  // In C++ % keeps the sign of the pixel, so 8 is added to bring the remainder into 0..7: -3 gives
  // 5 and rounds down to -8, not to 0.
  const int remainder = ((pixel % 8) + 8) % 8;
  return static_cast<int16_t>(pixel - remainder);
}

int16_t round_up_to_cell(int16_t pixel) {
  const int remainder = ((pixel % 8) + 8) % 8;
  return static_cast<int16_t>(remainder == 0 ? pixel : pixel + 8 - remainder);
}

int32_t cursor_column(int16_t x) { return LEVELPOSITION.X + round_down_to_cell(x) / 8; }
int32_t cursor_row(int16_t y) {
  return LEVELPOSITION.Y + round_down_to_cell(y) / 8 - FIRST_VIEW_ROW;
}

int selection_columns(const Selection& s) { return (s.X2 - s.X1) / 8; }
int selection_rows(const Selection& s) { return (s.Y2 - s.Y1) / 8; }

Selection drag_selection(int16_t press_x, int16_t press_y, const std::function<void()>& redraw) {
  const int16_t sx = round_down_to_cell(press_x);
  const int16_t sy = round_down_to_cell(press_y);
  int16_t ex = 0;
  int16_t ey = 0;
  int16_t drawn_x = 0;
  int16_t drawn_y = 0;
  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  // The body runs before the button is tested, so even an instant release gets a corner from a
  // real reading.
  do {
    MOUSEINFO(RGT, LFT, CTR, ROW, COL);
    ex = round_up_to_cell(COL);
    ey = round_up_to_cell(ROW);
    HIDECURSOR();
    if (ex != drawn_x || ey != drawn_y) {
      drawn_x = ex;
      drawn_y = ey;
      redraw();
      draw_selection_outlines(sx, sy, ex, ey);
    }
    SHOWCURSOR();
  } while (RGT == 1);

  Selection s{sx, sy, ex, ey};
  // Dragging left from 20 to 5 gives sx 16 and ex 8; swapped, the width is 1 cell, not -1.
  if (s.X2 < s.X1) std::swap(s.X1, s.X2);
  if (s.Y2 < s.Y1) std::swap(s.Y1, s.Y2);
  return s;
}

} // namespace tavix
