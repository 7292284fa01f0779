/*
 * Resets the shared globals before starting the editor, so STARTEDITOR begins from that state.
 */
#include "app/startup.h"

#include "app/globals.h"
#include "editor/editor_start.h"
#include "platform/machine.h"

namespace tavix {

void INITIALISEGLOBALS() { RESETGLOBALS(); }

void TAVIXMAIN() {
  INITIALISEGLOBALS();
  STARTEDITOR();
}

} // namespace tavix
