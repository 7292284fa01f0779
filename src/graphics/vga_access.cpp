/*
 * The data port reaches whichever register the index port last selected, so each setter selects
 * its register anew before writing and relies on no earlier selection.
 */
#include "graphics/vga_access.h"

#include "platform/vga.h"

namespace tavix {

void set_map_mask(uint8_t planes) {
  platform::port_out(platform::SEQUENCER_INDEX_PORT, platform::SEQUENCER_MAP_MASK);
  platform::port_out(platform::SEQUENCER_DATA_PORT, planes);
}

void set_read_map(uint8_t plane) {
  platform::port_out(platform::GRAPHICS_INDEX_PORT, platform::GRAPHICS_READ_MAP_SELECT);
  platform::port_out(platform::GRAPHICS_DATA_PORT, plane);
}

void set_write_mode(uint8_t mode) {
  platform::port_out(platform::GRAPHICS_INDEX_PORT, platform::GRAPHICS_MODE);
  platform::port_out(platform::GRAPHICS_DATA_PORT, mode);
}

} // namespace tavix
