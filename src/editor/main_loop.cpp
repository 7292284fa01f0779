#include "editor/main_loop.h"

#include "platform/keyboard.h"

namespace tavix {

void INTERFACE() { platform::keyboard_inkey(); }

} // namespace tavix
