#pragma once
// The three register settings the drawing code uses, each an index write then a data write.
#include <cstdint>

namespace tavix {

void set_map_mask(uint8_t planes); // Sequencer Map Mask: 0Fh all, 1 shl p one plane
void set_read_map(uint8_t plane);  // Graphics Controller Read Map Select: 0..3
void set_write_mode(uint8_t mode); // Graphics Controller Graphics Mode: 1 latched copy, 0 normal

} // namespace tavix
