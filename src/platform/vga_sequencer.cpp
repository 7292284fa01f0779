#include "platform/vga_sequencer.h"

#include "platform/vga.h"

namespace platform {

namespace {
SequencerRegisters registers;
} // namespace

const SequencerRegisters& sequencer() { return registers; }

void sequencer_reset_mode_12h() { registers = SequencerRegisters{}; }

// The real index register decodes three bits.
void sequencer_write_index(uint8_t value) { registers.index = value & 0x07; }

void sequencer_write_data(uint8_t value) {
  switch (registers.index) {
  case 0: registers.reset = value; break;
  case 1: registers.clocking_mode = value; break;
  case SEQUENCER_MAP_MASK: registers.map_mask.planes = value & 0x0F; break;
  case 3: registers.character_map = value; break;
  case 4: registers.memory_mode = value; break;
  default: break; // no register behind indices 5..7
  }
}

} // namespace platform
