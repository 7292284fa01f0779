/*
 * Sets one VGA register per call, and the setting outlasts the call, so drawing code puts back
 * what later code expects, as DRAWLEVEL does with write mode 0.
 */
#include "video/vga_access.h"

#include "platform/vga.h"

namespace tavix {

void SETMAPMASK(uint8_t PLANES) {
  platform::port_out(platform::SEQUENCER_INDEX_PORT, platform::SEQUENCER_MAP_MASK);
  platform::port_out(platform::SEQUENCER_DATA_PORT, PLANES);
}

void SETREADMAP(uint8_t PLANE) {
  platform::port_out(platform::GRAPHICS_INDEX_PORT, platform::GRAPHICS_READ_MAP_SELECT);
  platform::port_out(platform::GRAPHICS_DATA_PORT, PLANE);
}

// Replaces the whole register, so modes 0 and 1 also zero its other fields.
void SETWRITEMODE(uint8_t MODE) {
  platform::port_out(platform::GRAPHICS_INDEX_PORT, platform::GRAPHICS_MODE);
  platform::port_out(platform::GRAPHICS_DATA_PORT, MODE);
}

} // namespace tavix
