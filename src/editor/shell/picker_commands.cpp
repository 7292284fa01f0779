#include "editor/base/mouse_interface.h"
#include "editor/pickers/actor_picker.h"
#include "editor/pickers/tile_picker.h"
#include "editor/shell/commands.h"
#include "editor/shell/shell_mouse.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "platform/screen.h"

namespace tavix {

void tile_picker_command() {
  MOVECURSOR(30, 40);
  HORIZRANGE(160, 480);
  VERTRANGE(40, 440);
  SELECTTILES();
  editing_range();
  DRAWLEVEL();
}

void mask_tile_picker_command() {
  MOVECURSOR(30, 40);
  HORIZRANGE(160, 480);
  VERTRANGE(106, 302);
  SELECTMASKTILES();
  editing_range();
  DRAWLEVEL();
}

// The actor picker uses the whole screen, so the screen is cleared and the text line
// redrawn as well.
void actor_picker_command() {
  VERTRANGE(0, 479);
  SELECTACTORS();
  editing_range();
  HIDECURSOR();
  platform::screen_clear();
  SHOWCURSOR();
  DRAWLEVEL();
  PRINTTEXT();
}

} // namespace tavix
