#pragma once
// The VGA Graphics Controller: nine registers behind one index/data port pair, decoded
// into their fields. These fields decide how a memory read or write combines the CPU byte,
// the latches and the planes. The writes are inline: drawing code sets Read Map Select for
// every plane it reads.
#include <cstdint>

#include "platform/vga_ports.h"

namespace platform {

// Each field keeps only the bits the register decodes, masked at the write, in a whole byte:
// a register write is then a plain store.
struct GraphicsControllerRegisters {
  uint8_t index = 0;
  struct {
    uint8_t planes;
  } set_reset{0};
  struct {
    uint8_t planes;
  } enable_set_reset{0};
  struct {
    uint8_t planes;
  } colour_compare{0};
  struct {
    uint8_t rotate_count;
    uint8_t function; // 0 replace, 1 AND, 2 OR, 3 XOR with the latches
  } data_rotate{0, 0};
  struct {
    uint8_t plane;
  } read_map_select{0};
  struct {
    uint8_t write_mode;
    uint8_t read_mode; // 0 plane byte, 1 colour compare
    uint8_t odd_even;
    uint8_t shift_register;
  } graphics_mode{0, 0, 0, 0};
  uint8_t miscellaneous = 0x05; // graphics, 64 KiB window at A000h
  struct {
    uint8_t planes;
  } colour_dont_care{0x0F};
  uint8_t bit_mask = 0xFF;
};

namespace vga_internal {
extern GraphicsControllerRegisters graphics_registers;
} // namespace vga_internal

inline const GraphicsControllerRegisters& graphics_controller() {
  return vga_internal::graphics_registers;
}
void graphics_controller_reset_mode_12h();

// The real index register decodes four bits.
inline void graphics_controller_write_index(uint8_t value) {
  vga_internal::graphics_registers.index = value & 0x0F;
}

inline void graphics_controller_write_data(uint8_t value) {
  GraphicsControllerRegisters& registers = vga_internal::graphics_registers;
  const uint8_t low4 = value & 0x0F;
  switch (registers.index) {
    case GRAPHICS_SET_RESET:
      registers.set_reset.planes = low4;
      break;
    case GRAPHICS_ENABLE_SET_RESET:
      registers.enable_set_reset.planes = low4;
      break;
    case GRAPHICS_COLOUR_COMPARE:
      registers.colour_compare.planes = low4;
      break;
    case GRAPHICS_DATA_ROTATE:
      registers.data_rotate.rotate_count = value & 0x07;
      registers.data_rotate.function = (value >> 3) & 0x03;
      break;
    case GRAPHICS_READ_MAP_SELECT:
      registers.read_map_select.plane = value & 0x03;
      break;
    case GRAPHICS_MODE:
      registers.graphics_mode.write_mode = value & 0x03;
      registers.graphics_mode.read_mode = (value >> 3) & 0x01;
      registers.graphics_mode.odd_even = (value >> 4) & 0x01;
      registers.graphics_mode.shift_register = (value >> 5) & 0x03;
      break;
    case GRAPHICS_MISCELLANEOUS:
      registers.miscellaneous = value;
      break;
    case GRAPHICS_COLOUR_DONT_CARE:
      registers.colour_dont_care.planes = low4;
      break;
    case GRAPHICS_BIT_MASK:
      registers.bit_mask = value;
      break;
    default:
      break; // no register behind indices 9..15
  }
}

} // namespace platform
