#pragma once
#include <cstdint>

namespace tavix {

void DRAWACTORS();
void DRAWACTORBOX(int16_t X, int16_t Y);

} // namespace tavix
