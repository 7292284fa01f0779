#pragma once
// Register writes as drawing code makes them: the index port, then the data port.
#include <cstdint>

#include "platform/vga.h"

namespace tavix::test_support {

inline void set_map_mask(uint8_t planes) {
  platform::port_out(platform::SEQUENCER_INDEX_PORT, platform::SEQUENCER_MAP_MASK);
  platform::port_out(platform::SEQUENCER_DATA_PORT, planes);
}

inline void set_graphics(uint8_t index, uint8_t value) {
  platform::port_out(platform::GRAPHICS_INDEX_PORT, index);
  platform::port_out(platform::GRAPHICS_DATA_PORT, value);
}

} // namespace tavix::test_support
