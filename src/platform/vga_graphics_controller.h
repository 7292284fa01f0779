#pragma once
// The VGA Graphics Controller: nine registers behind one index/data port pair, decoded
// into their fields. These fields decide how a memory read or write combines the CPU byte,
// the latches and the planes.
#include <cstdint>

namespace platform {

struct GraphicsControllerRegisters {
  uint8_t index = 0;
  struct {
    uint8_t planes : 4;
  } set_reset{0};
  struct {
    uint8_t planes : 4;
  } enable_set_reset{0};
  struct {
    uint8_t planes : 4;
  } colour_compare{0};
  struct {
    uint8_t rotate_count : 3;
    uint8_t function : 2; // 0 replace, 1 AND, 2 OR, 3 XOR with the latches
  } data_rotate{0, 0};
  struct {
    uint8_t plane : 2;
  } read_map_select{0};
  struct {
    uint8_t write_mode : 2;
    uint8_t read_mode : 1; // 0 plane byte, 1 colour compare
    uint8_t odd_even : 1;
    uint8_t shift_register : 2;
  } graphics_mode{0, 0, 0, 0};
  uint8_t miscellaneous = 0x05; // graphics, 64 KiB window at A000h
  struct {
    uint8_t planes : 4;
  } colour_dont_care{0x0F};
  uint8_t bit_mask = 0xFF;
};

const GraphicsControllerRegisters& graphics_controller();
void graphics_controller_reset_mode_12h();
void graphics_controller_write_index(uint8_t value);
void graphics_controller_write_data(uint8_t value);
// The Graphics Mode register as a byte, as the hardware would read it back.
uint8_t graphics_mode_byte();

} // namespace platform
