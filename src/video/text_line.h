/*
 * Clears and prints the top text row: title, edit mode, coordinates.
 */
#pragma once
#include <cstdint>

namespace tavix {

void CLEARTEXTLINE();
void PRINTTEXT();
void PRINTCOOR(int16_t X, int16_t Y);

} // namespace tavix
