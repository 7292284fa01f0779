/*
 * Sets the pointer's range for editing, and ends the program when there is no mouse.
 */
#include "editor/shell/shell_mouse.h"

#include "editor/base/mouse_interface.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen.h"

namespace tavix {

void editing_range() {
  HORIZRANGE(0, 639);
  // The text line takes pixel rows 0 to 15, so the range starts at 16.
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
