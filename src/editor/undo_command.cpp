#include "app/globals.h"
#include "editor/commands.h"
#include "video/level_view.h"

namespace tavix {

void UNDOCOMMAND() {
  LEVELDATA = BACKUPLEVELDATA;
  DRAWLEVEL();
}

} // namespace tavix
