#pragma once
// The rubber-band drag with the right button, shared by every block copy into the brush
// (the map, both tile pickers, the block library). The caller reads the press point and
// empties the brush (CLEARBUFFER) at the moment the drag begins; the drag then follows the
// pointer until the right button is released and hands back the selection. Store the block
// with STOREBUFFERBLOCK (editing/brush.h). Beside it, the pixel-to-cell rounding and the
// cursor cell that the drag, the stamps and the actor operations share.
#include <cstdint>
#include <functional>

namespace tavix {

// Ordered pixel corners, all multiples of 8: X1 <= X2, Y1 <= Y2. The selection covers the
// 8 x 8 cells from (X1 / 8, Y1 / 8) up to but not including (X2 / 8, Y2 / 8).
struct SELECTION {
  int16_t X1 = 0;
  int16_t Y1 = 0;
  int16_t X2 = 0;
  int16_t Y2 = 0;
};

int16_t ROUNDDOWNTOCELL(int16_t PIXEL); // largest multiple of 8 not above PIXEL
int16_t ROUNDUPTOCELL(int16_t PIXEL);   // smallest multiple of 8 not below PIXEL

// The view (and the library sheet in its place) starts below the text line, at screen cell
// row 2.
constexpr int VIEWTOPCELLROW = 2;

// The cursor cell: the map cell under a pointer at screen pixel (X, Y), shared by the brush
// stamp and the actor operations.
int32_t CURSORCOLUMN(int16_t X);
int32_t CURSORROW(int16_t Y);

// Width and height of a selection in cells.
int SELECTIONCOLUMNS(const SELECTION& S);
int SELECTIONROWS(const SELECTION& S);

// The drag from the press point (PRESSX, PRESSY), in screen pixels: the anchor is the press
// point rounded down, the moving corner each reading's pointer rounded up. Reads the mouse
// (MOUSEINFO) while the right button stays down; the reading that finds it released gives
// the final corner. Whenever the rounded corner changes (the last drawn starts at (0, 0)) it
// calls REDRAW, which must wipe the old rectangle, and draws the selection as three
// colour-5 outlines. The pointer is hidden around every iteration's drawing.
SELECTION DRAGSELECTION(int16_t PRESSX, int16_t PRESSY, const std::function<void()>& REDRAW);

} // namespace tavix
