#include "editor/shell/commands.h"
#include "editor/video/level_view.h"
#include "model/globals.h"

namespace tavix {

// Undo and redo touch the map only: the actors, the brush and LEVELSAVED stay. With nothing
// to take back or put back the screen already shows the map, so it is not drawn again.
void undo_command() {
  if (map_history.undo(LEVELDATA)) DRAWLEVEL();
}

void redo_command() {
  if (map_history.redo(LEVELDATA)) DRAWLEVEL();
}

} // namespace tavix
