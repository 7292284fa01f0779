/*
 * Brings the editor up in a fixed order: screen, mouse, graphics and actor data, then the level.
 * Control then passes to RUNEDITOR, which repeats INTERFACE passes without end.
 */
#include "editor/editor_start.h"

#include "app/startup.h"
#include "editing/brush.h"
#include "editor/main_loop.h"
#include "editor/mouse_interface.h"
#include "level/level_file.h"
#include "platform/screen.h"
#include "platform/vga.h"
#include "resources/actor_table.h"
#include "resources/graphics_files.h"
#include "video/screen_repair.h"
#include "video/text_line.h"
#include "video/tile_store.h"

namespace tavix {

void STARTEDITOR() {
  platform::screen_clear();
  platform::vga_set_mode_12h();
  platform::text_locate(1, 1);
  platform::text_print_line("Loading...");
  // Any reset answer other than -1 counts as no mouse; NOMOUSE then waits for a key and ends the
  // program.
  if (MOUSEINI() != -1) NOMOUSE();
  SHOWCURSOR();
  LOADGRAPHICS();
  LOADGRAPHICSTOVRAM();
  LOADREPAIRGRAPHICS();
  READACTORS();
  PRINTTEXT();
  SELECTLEVEL();
  CLEARBUFFER();
  editing_range();
  RUNEDITOR();
}

void RUNEDITOR() {
  for (;;) INTERFACE();
}

void tavix_main() {
  initialise_globals();
  STARTEDITOR();
}

} // namespace tavix
