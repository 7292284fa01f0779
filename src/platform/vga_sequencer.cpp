/*
 * Holds the single register set that the header's inline writes change.
 */
#include "platform/vga_sequencer.h"

namespace platform {

SequencerRegisters vga_internal::sequencer_registers;

void sequencer_reset_mode_12h() { vga_internal::sequencer_registers = SequencerRegisters{}; }

} // namespace platform
