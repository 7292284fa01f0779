/*
 * Brings the editor up step by step, from the screen mode through mouse, graphics and actor table
 * to the first level, then hands over to an endless loop. Each turn looks for a dropped level
 * before one INTERFACE pass. Nothing here returns to its caller.
 */
#include "editor/shell/editor_start.h"

#include "editor/base/mouse_interface.h"
#include "editor/editing/brush.h"
#include "editor/level/level_file.h"
#include "editor/level/recovery_copy.h"
#include "editor/shell/commands.h"
#include "editor/shell/main_loop.h"
#include "editor/shell/shell_mouse.h"
#include "editor/video/screen_repair.h"
#include "editor/video/text_line.h"
#include "graphics/graphics_files.h"
#include "graphics/tile_store.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/startup.h"
#include "platform/screen.h"
#include "platform/vga.h"

namespace tavix {

void STARTEDITOR() {
  platform::screen_clear();
  platform::vga_set_mode_12h();
  platform::text_locate(1, 1);
  platform::text_print_line("Loading...");
  // Any result but -1 ends the start here, because NOMOUSE never returns.
  if (MOUSEINI() != -1) NOMOUSE();
  SHOWCURSOR();
  LOADGRAPHICS();
  LOADGRAPHICSTOVRAM();
  LOADREPAIRGRAPHICS();
  READACTORS();
  PRINTTEXT();
  SELECTLEVEL();
  offer_new_level_recovery();
  CLEARBUFFER();
  editing_range();
  RUNEDITOR();
}

// A level dropped on the window waits for the main loop, not for a prompt of the moment.
void RUNEDITOR() {
  for (;;) {
    open_handed_level();
    INTERFACE();
  }
}

void tavix_main() {
  initialise_globals();
  STARTEDITOR();
}

void tavix_main(uint8_t episode, uint8_t level) {
  initialise_globals();
  // Set between the two calls: after the start values are in place, before SELECTLEVEL opens the
  // level.
  TAVIX.EPISODE = episode;
  TAVIX.LEVEL = level;
  STARTEDITOR();
}

} // namespace tavix
