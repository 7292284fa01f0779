#pragma once
#include <cstdint>

namespace tavix {

void DRAWLEVEL();
void SCROLLLEVEL(uint8_t DIRECTION);
void DRAWBACKGROUND(int16_t column, int16_t row);
// Draws one view cell (column 0..79, row 0..57) with the tile a cell value names, by latched
// copies; the caller has set Map Mask 0Fh and write mode 1. A value naming no tile draws nothing.
void draw_view_cell(int column, int row, uint16_t value);

} // namespace tavix
