#include "platform/vga_graphics_controller.h"

namespace platform {

GraphicsControllerRegisters vga_internal::graphics_registers;

void graphics_controller_reset_mode_12h() {
  vga_internal::graphics_registers = GraphicsControllerRegisters{};
}

uint8_t graphics_mode_byte() {
  const auto& mode = graphics_controller().graphics_mode;
  return static_cast<uint8_t>(mode.write_mode | (mode.read_mode << 3) | (mode.odd_even << 4) |
                              (mode.shift_register << 5));
}

} // namespace platform
