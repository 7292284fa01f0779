#include "platform/vga_graphics_controller.h"

#include "platform/vga.h"

namespace platform {

namespace {
GraphicsControllerRegisters registers;

constexpr uint8_t GRAPHICS_COLOUR_COMPARE = 2;
constexpr uint8_t GRAPHICS_MISCELLANEOUS = 6;
constexpr uint8_t GRAPHICS_COLOUR_DONT_CARE = 7;
} // namespace

const GraphicsControllerRegisters& graphics_controller() { return registers; }

void graphics_controller_reset_mode_12h() { registers = GraphicsControllerRegisters{}; }

// The real index register decodes four bits.
void graphics_controller_write_index(uint8_t value) { registers.index = value & 0x0F; }

void graphics_controller_write_data(uint8_t value) {
  const uint8_t low4 = value & 0x0F;
  switch (registers.index) {
  case GRAPHICS_SET_RESET: registers.set_reset.planes = low4; break;
  case GRAPHICS_ENABLE_SET_RESET: registers.enable_set_reset.planes = low4; break;
  case GRAPHICS_COLOUR_COMPARE: registers.colour_compare.planes = low4; break;
  case GRAPHICS_DATA_ROTATE:
    registers.data_rotate.rotate_count = value & 0x07;
    registers.data_rotate.function = (value >> 3) & 0x03;
    break;
  case GRAPHICS_READ_MAP_SELECT: registers.read_map_select.plane = value & 0x03; break;
  case GRAPHICS_MODE:
    registers.graphics_mode.write_mode = value & 0x03;
    registers.graphics_mode.read_mode = (value >> 3) & 0x01;
    registers.graphics_mode.odd_even = (value >> 4) & 0x01;
    registers.graphics_mode.shift_register = (value >> 5) & 0x03;
    break;
  case GRAPHICS_MISCELLANEOUS: registers.miscellaneous = value; break;
  case GRAPHICS_COLOUR_DONT_CARE: registers.colour_dont_care.planes = low4; break;
  case GRAPHICS_BIT_MASK: registers.bit_mask = value; break;
  default: break; // no register behind indices 9..15
  }
}

uint8_t graphics_mode_byte() {
  const auto& mode = registers.graphics_mode;
  return static_cast<uint8_t>(mode.write_mode | (mode.read_mode << 3) | (mode.odd_even << 4) |
                              (mode.shift_register << 5));
}

} // namespace platform
