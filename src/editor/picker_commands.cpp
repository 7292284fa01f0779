#include "editor/commands.h"
#include "editor/mouse_interface.h"
#include "pickers/actor_picker.h"
#include "pickers/tile_picker.h"
#include "platform/screen.h"
#include "video/level_view.h"
#include "video/text_line.h"

namespace tavix {

void TILEPICKERCOMMAND() {
  MOVECURSOR(30, 40);
  HORIZRANGE(160, 480);
  VERTRANGE(40, 440);
  SELECTTILES();
  EDITINGRANGE();
  DRAWLEVEL();
}

void MASKTILEPICKERCOMMAND() {
  MOVECURSOR(30, 40);
  HORIZRANGE(160, 480);
  VERTRANGE(106, 302);
  SELECTMASKTILES();
  EDITINGRANGE();
  DRAWLEVEL();
}

// The actor picker uses the whole screen, so the screen is cleared and the text line
// redrawn as well.
void ACTORPICKERCOMMAND() {
  VERTRANGE(0, 479);
  SELECTACTORS();
  EDITINGRANGE();
  HIDECURSOR();
  platform::screen_clear();
  SHOWCURSOR();
  DRAWLEVEL();
  PRINTTEXT();
}

} // namespace tavix
