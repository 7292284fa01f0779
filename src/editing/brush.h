#pragma once
#include <cstdint>

namespace tavix {

void CLEARBUFFER();
// Stamps the brush with its top-left cell on the cursor cell of pointer (X, Y).
void PUTBUFFER(int16_t X, int16_t Y);
// Drags a block of the map into the brush with the right button.
void BUFFERLEVEL();

} // namespace tavix
