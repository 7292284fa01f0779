#pragma once
// The block library screen: 58 rows of the library sheet in place of the level view, where
// the brush is written into the sheet (left button) or a block of it becomes the brush
// (right-button drag, which also leaves the screen).
#include <cstdint>

namespace tavix {

// Opens "LIBRARY.TVX" for the time the screen shows and returns with the level view drawn
// again. A library that cannot be opened or written is reported on the text line.
void SELECTLIBRARY();
// Library rows LIBRARYPOSITION .. LIBRARYPOSITION + 57 in the view's 80 x 58 cells, no actors.
void DRAWLIBRARY();
// Writes the brush into the open library with its top-left cell under pointer (X, Y), then
// redraws. Cells right of column 79 are dropped.
void PUTBUFFERLIBRARY(int16_t X, int16_t Y);
// The right-button drag over the library; the selected block becomes the brush.
void BUFFERLIBRARY();

} // namespace tavix
