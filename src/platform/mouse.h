#pragma once
// Mouse driver reached through interrupt 33h: functions 0 (reset), 1 (show), 2 (hide),
// 3 (position and buttons), 4 (place), 7 and 8 (confinement). The pointer is an overlay the
// host draws; it never touches video memory.
#include <cstdint>

namespace platform {

struct MouseRegisters {
  uint16_t ax = 0;
  uint16_t bx = 0;
  uint16_t cx = 0;
  uint16_t dx = 0;
};

// Raises interrupt 33h with the function in ax; returns the registers after the call.
// Function 3 is a poll (the host may deliver input first).
MouseRegisters mouse_interrupt(MouseRegisters in);

struct MouseState {
  int x = 0;
  int y = 0;
  uint16_t buttons = 0; // bit 0 left, bit 1 right, bit 2 middle
  int hide_count = 1;   // visible when 0; hidden after reset
  int xmin = 0, xmax = 639, ymin = 0, ymax = 479;
  bool present = true;
};

const MouseState& mouse_state();
bool mouse_pointer_visible();

// Power-on: the driver present and in its reset state.
void mouse_power_on();

// Host side.
void mouse_set_present(bool present);
void mouse_host_move(int x, int y); // held inside the confinement rectangle
void mouse_host_buttons(uint16_t buttons);

} // namespace platform
