/*
 * Wraps the mouse driver: each function passes its number in ax and its arguments in cx and dx,
 * then reads what it needs from the returned registers.
 */
#include "editor/base/mouse_interface.h"

#include "platform/mouse.h"

namespace tavix {

namespace {
platform::MouseRegisters call_driver(uint16_t ax, uint16_t cx = 0, uint16_t dx = 0) {
  platform::MouseRegisters in;
  in.ax = ax;
  in.cx = cx;
  in.dx = dx;
  return platform::mouse_interrupt(in);
}
} // namespace

int16_t MOUSEINI() { return static_cast<int16_t>(call_driver(0).ax); }

void SHOWCURSOR() { call_driver(1); }

void HIDECURSOR() { call_driver(2); }

void MOUSEINFO(int16_t& RGT, int16_t& LFT, int16_t& CTR, int16_t& ROW, int16_t& COL) {
  RGT = 0;
  LFT = 0;
  CTR = 0;
  const platform::MouseRegisters out = call_driver(3);
  switch (out.bx) {
    case 1:
      LFT = 1;
      break;
    case 2:
      RGT = 1;
      break;
    case 3:
      LFT = 1;
      RGT = 1;
      break;
    case 4:
      CTR = 1;
      break;
    default:
      break; // no button, or the middle one together with another: no flag
  }
  ROW = static_cast<int16_t>(out.dx);
  COL = static_cast<int16_t>(out.cx);
}

// Tests the raw button bits, so left plus middle (5) counts as down here although MOUSEINFO sets
// no flag for it.
bool mouse_button_down() { return call_driver(3).bx != 0; }

// Cells count from 1: ROW 3, COL 5 puts x = 32 in cx and y = 16 in dx.
void MOVECURSOR(int16_t ROW, int16_t COL) {
  call_driver(4, static_cast<uint16_t>((COL - 1) * 8), static_cast<uint16_t>((ROW - 1) * 8));
}

void HORIZRANGE(int16_t min, int16_t max) {
  call_driver(7, static_cast<uint16_t>(min), static_cast<uint16_t>(max));
}

void VERTRANGE(int16_t TOP, int16_t BOTTOM) {
  call_driver(8, static_cast<uint16_t>(TOP), static_cast<uint16_t>(BOTTOM));
}

} // namespace tavix
