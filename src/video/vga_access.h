#pragma once
// The three register settings the drawing code uses, each an index write then a data write.
#include <cstdint>

namespace tavix {

void SETMAPMASK(uint8_t PLANES);     // Sequencer Map Mask: 0Fh all, 1 shl p one plane
void SETREADMAP(uint8_t PLANE);      // Graphics Controller Read Map Select: 0..3
void SETWRITEMODE(uint8_t MODE);     // Graphics Controller Graphics Mode: 1 latched copy, 0 normal

} // namespace tavix
