#include "editor/shell/commands.h"
#include "editor/video/level_view.h"
#include "model/globals.h"

namespace tavix {

void undo_command() {
  LEVELDATA = BACKUPLEVELDATA;
  DRAWLEVEL();
}

} // namespace tavix
