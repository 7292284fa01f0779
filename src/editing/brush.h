#pragma once
#include <cstdint>
#include <functional>

namespace tavix {

void CLEARBUFFER();
// Stamps the brush with its top-left cell on the cursor cell of pointer (X, Y).
void PUTBUFFER(int16_t X, int16_t Y);
// Drags a block of the map into the brush with the right button.
void BUFFERLEVEL();
// Walks the brush as the stamp does (end of row by the low 16 bits, then 79 entries
// skipped): CELL(row, column, value) for every cell, in brush order.
void WALKBUFFER(const std::function<void(int ROW, int COLUMN, uint16_t VALUE)>& CELL);

} // namespace tavix
