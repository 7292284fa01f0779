#pragma once
#include <cstdint>
#include <functional>

#include "model/map_fill.h"

namespace tavix {

void CLEARBUFFER();
// Stamps the brush with its top-left cell on the cursor cell of pointer (X, Y).
void PUTBUFFER(int16_t X, int16_t Y);
// Drags a block of the map into the brush with the right button.
void BUFFERLEVEL();
// Walks the brush as the stamp does: an entry whose low 16 bits are all ones ends the row,
// and the next row starts 80 entries after the row's last cell. cell(row, column, value)
// for every cell, in brush order.
void walk_buffer(const std::function<void(int row, int column, uint16_t value)>& cell);
// Stores a block of columns x rows cells in the brush layout, asking cell(row, column) for
// each value top row first, left to right: the entry index goes up by 1 after each cell and
// by 80 after a row's last cell. Nothing is stored when either size is 0. The caller has
// emptied the brush. A block larger than the view (80 x 58) is cut to it, the brush capacity.
void store_buffer_block(int columns, int rows,
                        const std::function<uint16_t(int row, int column)>& cell);
// The brush as the fills repeat it: as wide as its longest row, as high as its rows, the
// cells a shorter row lacks left out. Empty for an empty brush.
TilePattern brush_pattern();
// "7": whether a block copy takes along the actors standing in it; the text line shows it.
void toggle_carrying_actors();

} // namespace tavix
