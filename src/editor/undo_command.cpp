/*
 * Undo replaces the whole map with BACKUPLEVELDATA and redraws the view.
 */
#include "app/globals.h"
#include "editor/commands.h"
#include "video/level_view.h"

namespace tavix {

void undo_command() {
  LEVELDATA = BACKUPLEVELDATA;
  DRAWLEVEL();
}

} // namespace tavix
