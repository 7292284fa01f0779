#pragma once
#include <cstdint>
#include <functional>

namespace tavix {

void CLEARBUFFER();
// Stamps the brush with its top-left cell on the cursor cell of pointer (X, Y).
void PUTBUFFER(int16_t X, int16_t Y);
// Drags a block of the map into the brush with the right button.
void BUFFERLEVEL();
// Walks the brush as the stamp does: an entry whose low 16 bits are all ones ends the row,
// and the next row starts 80 entries after the row's last cell. CELL(row, column, value)
// for every cell, in brush order.
void WALKBUFFER(const std::function<void(int ROW, int COLUMN, uint16_t VALUE)>& CELL);
// Stores a block of COLUMNS x ROWS cells in the brush layout, asking CELL(row, column) for
// each value top row first, left to right: the entry index goes up by 1 after each cell and
// by 80 after a row's last cell. Nothing is stored when either size is 0. The caller has
// emptied the brush. A block larger than the view (80 x 58) is cut to it, the brush capacity.
void STOREBUFFERBLOCK(int COLUMNS, int ROWS, const std::function<uint16_t(int ROW, int COLUMN)>& CELL);

} // namespace tavix
