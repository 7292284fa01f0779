/*
 * Places, removes and copies actors at a pointer position in pixels.
 */
#pragma once
#include <cstdint>

namespace tavix {

void PUTACTOR(int16_t X, int16_t Y);
void CLEARACTOR(int16_t X, int16_t Y);
void COPYACTOR(int16_t X, int16_t Y);

} // namespace tavix
