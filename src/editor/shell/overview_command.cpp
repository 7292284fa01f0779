#include <string>

#include "editor/base/button_release.h"
#include "editor/base/mouse_interface.h"
#include "editor/shell/commands.h"
#include "editor/video/level_overview.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace tavix {

namespace {

constexpr const char* OVERVIEW_HINT = "Overview - Click: View There   Key Or Right Button: Back";

} // namespace

// A left click on the map's picture moves the view; a click beside it, a key (taken, so Esc
// asks nothing afterwards) or the right button leaves it where it was. The click or the right
// button is released before the main loop reads the mouse again, so leaving edits nothing.
void overview_command() {
  draw_overview();
  CLEARTEXTLINE();
  platform::text_print(OVERVIEW_HINT);
  for (;;) {
    if (!platform::keyboard_inkey().empty()) break;
    int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
    MOUSEINFO(RGT, LFT, CTR, ROW, COL);
    if (LFT == 1) {
      if (overview_shows_cell_at(COL, ROW)) centre_view_on(overview_cell_at(COL, ROW));
      break;
    }
    if (RGT == 1) break;
  }
  wait_until_buttons_up();
  // Cleared first: a narrow level's view leaves the overview's columns beyond the map.
  HIDECURSOR();
  platform::screen_clear();
  SHOWCURSOR();
  PRINTTEXT();
  DRAWLEVEL();
}

} // namespace tavix
