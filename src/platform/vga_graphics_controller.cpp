/*
 * Holds the one shared register set and its reset.
 */
#include "platform/vga_graphics_controller.h"

namespace platform {

GraphicsControllerRegisters vga_internal::graphics_registers;

void graphics_controller_reset_mode_12h() {
  // The struct's member initialisers are the reset values, so bit_mask returns to 0xFF.
  vga_internal::graphics_registers = GraphicsControllerRegisters{};
}

} // namespace platform
