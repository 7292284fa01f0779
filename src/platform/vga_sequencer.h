#pragma once
// The VGA Sequencer: an index port choosing one of five registers and a data port writing it.
// Only the Map Mask changes how memory writes behave; the others are kept as written.
// The writes are inline: drawing code sets the Map Mask for every plane it touches.
#include <cstdint>

#include "platform/vga_ports.h"

namespace platform {

// Each field keeps only the bits the register decodes, masked at the write, in a whole byte:
// a register write is then a plain store.
struct SequencerRegisters {
  uint8_t index = 0;
  uint8_t reset = 0x03;
  uint8_t clocking_mode = 0x01;
  struct {
    uint8_t planes; // bit p enables writes to plane p
  } map_mask{0x0F};
  uint8_t character_map = 0x00;
  uint8_t memory_mode = 0x06;
};

namespace vga_internal {
extern SequencerRegisters sequencer_registers;
} // namespace vga_internal

inline const SequencerRegisters& sequencer() { return vga_internal::sequencer_registers; }
void sequencer_reset_mode_12h();

// The real index register decodes three bits.
inline void sequencer_write_index(uint8_t value) {
  vga_internal::sequencer_registers.index = value & 0x07;
}

inline void sequencer_write_data(uint8_t value) {
  SequencerRegisters& registers = vga_internal::sequencer_registers;
  switch (registers.index) {
    case 0:
      registers.reset = value;
      break;
    case 1:
      registers.clocking_mode = value;
      break;
    case SEQUENCER_MAP_MASK:
      registers.map_mask.planes = value & 0x0F;
      break;
    case 3:
      registers.character_map = value;
      break;
    case 4:
      registers.memory_mode = value;
      break;
    default:
      break; // no register behind indices 5..7
  }
}

} // namespace platform
