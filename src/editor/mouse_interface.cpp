/*
 * Wraps the mouse driver: every call puts a function number in AX with its arguments in CX and DX,
 * and MOUSEINFO unpacks the returned registers into button flags and a pointer position in pixels.
 */
#include "editor/mouse_interface.h"

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"

namespace tavix {

namespace {
platform::MouseRegisters CALLDRIVER(uint16_t AX, uint16_t CX = 0, uint16_t DX = 0) {
  platform::MouseRegisters in;
  in.ax = AX;
  in.cx = CX;
  in.dx = DX;
  return platform::mouse_interrupt(in);
}
} // namespace

// An answer of 0xFFFF becomes -1 through the signed cast, the value STARTEDITOR tests for.
int16_t MOUSEINI() { return static_cast<int16_t>(CALLDRIVER(0).ax); }

void SHOWCURSOR() { CALLDRIVER(1); }

void HIDECURSOR() { CALLDRIVER(2); }

void MOUSEINFO(int16_t& RGT, int16_t& LFT, int16_t& CTR, int16_t& ROW, int16_t& COL) {
  RGT = 0;
  LFT = 0;
  CTR = 0;
  const platform::MouseRegisters out = CALLDRIVER(3);
  switch (out.bx) {
  case 1: LFT = 1; break;
  case 2: RGT = 1; break;
  case 3: LFT = 1; RGT = 1; break;
  case 4: CTR = 1; break;
  default: break; // no button, or the middle one together with another: no flag
  }
  ROW = static_cast<int16_t>(out.dx);
  COL = static_cast<int16_t>(out.cx);
}

void MOVECURSOR(int16_t ROW, int16_t COL) {
  // Cells count from 1 and are 8 pixels square: row 30, column 40 gives x = 312, y = 232.
  CALLDRIVER(4, static_cast<uint16_t>((COL - 1) * 8), static_cast<uint16_t>((ROW - 1) * 8));
}

void HORIZRANGE(int16_t MIN, int16_t MAX) {
  CALLDRIVER(7, static_cast<uint16_t>(MIN), static_cast<uint16_t>(MAX));
}

void VERTRANGE(int16_t TOP, int16_t BOTTOM) {
  CALLDRIVER(8, static_cast<uint16_t>(TOP), static_cast<uint16_t>(BOTTOM));
}

void EDITINGRANGE() {
  HORIZRANGE(0, 639);
  // Pixel rows 16 to 479 are 464 pixels, exactly the view's 58 rows of 8.
  VERTRANGE(16, 479);
}

void NOMOUSE() {
  platform::text_print_line("No mouse was detected");
  platform::text_print_line();
  platform::text_print_line("press any key");
  platform::keyboard_wait_key();
  platform::end_program(0);
}

} // namespace tavix
