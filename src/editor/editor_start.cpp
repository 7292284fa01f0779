#include "editor/editor_start.h"

#include "editor/main_loop.h"
#include "platform/machine.h"

namespace tavix {

void STARTEDITOR() { RUNEDITOR(); }

void RUNEDITOR() {
  for (;;) INTERFACE();
}

} // namespace tavix
