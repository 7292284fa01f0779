#pragma once
// Actor editing at the pointer: place the current type, remove, copy a type. Each takes the
// pointer position in screen pixels and acts on the first list entry anchored on the cursor cell.
#include <cstdint>

namespace tavix {

void PUTACTOR(int16_t X, int16_t Y);
void CLEARACTOR(int16_t X, int16_t Y);
void COPYACTOR(int16_t X, int16_t Y);

} // namespace tavix
