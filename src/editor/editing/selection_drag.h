#pragma once
// The rubber-band drag with the right button, shared by every block copy into the brush
// (the map, both tile pickers, the block library). The caller reads the press point and
// empties the brush (CLEARBUFFER) at the moment the drag begins; the drag then follows the
// pointer until the right button is released and hands back the selection. Store the block
// with store_buffer_block (editing/brush.h). Beside it, the pixel-to-cell rounding and the
// cursor cell that the drag, the stamps and the actor operations share.
#include <cstdint>
#include <functional>

namespace tavix {

// Ordered pixel corners, all multiples of 8: X1 <= X2, Y1 <= Y2. The selection covers the
// 8 x 8 cells from (X1 / 8, Y1 / 8) up to but not including (X2 / 8, Y2 / 8).
struct Selection {
  int16_t X1 = 0;
  int16_t Y1 = 0;
  int16_t X2 = 0;
  int16_t Y2 = 0;
};

int16_t round_down_to_cell(int16_t pixel); // largest multiple of 8 not above pixel
int16_t round_up_to_cell(int16_t pixel);   // smallest multiple of 8 not below pixel

// The cursor cell: the map cell under a pointer at screen pixel (x, y), shared by the brush
// stamp and the actor operations.
int32_t cursor_column(int16_t x);
int32_t cursor_row(int16_t y);

// Width and height of a selection in cells.
int selection_columns(const Selection& s);
int selection_rows(const Selection& s);

// The drag from the press point (press_x, press_y), in screen pixels: the anchor is the press
// point rounded down, the moving corner each reading's pointer rounded up. Reads the mouse
// (MOUSEINFO) while the right button stays down; the reading that finds it released gives
// the final corner. Whenever the rounded corner changes (the last drawn starts at (0, 0)) it
// calls redraw, which must wipe the old rectangle, and draws the selection as three
// colour-5 outlines. The pointer is hidden around every iteration's drawing.
// The rubber band of a drag: three nested outlines in the selection colour from corner
// (X1, Y1) towards corner (X2, Y2), the inner two inside the first when X1 <= X2, Y1 <= Y2.
void draw_selection_outlines(int X1, int Y1, int X2, int Y2);

Selection drag_selection(int16_t press_x, int16_t press_y, const std::function<void()>& redraw);

} // namespace tavix
