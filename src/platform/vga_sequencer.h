#pragma once
// The VGA Sequencer: an index port choosing one of five registers and a data port writing it.
// Only the Map Mask changes how memory writes behave; the others are kept as written.
#include <cstdint>

namespace platform {

struct SequencerRegisters {
  uint8_t index = 0;
  uint8_t reset = 0x03;
  uint8_t clocking_mode = 0x01;
  struct {
    uint8_t planes : 4; // bit p enables writes to plane p
  } map_mask{0x0F};
  uint8_t character_map = 0x00;
  uint8_t memory_mode = 0x06;
};

const SequencerRegisters& sequencer();
void sequencer_reset_mode_12h();
void sequencer_write_index(uint8_t value);
void sequencer_write_data(uint8_t value);

} // namespace platform
