#include "editor/shell/main_loop.h"

#include <string>

#include "editor/base/mouse_interface.h"
#include "editor/base/upper_case.h"
#include "editor/editing/actor_move.h"
#include "editor/editing/actor_placement.h"
#include "editor/editing/brush.h"
#include "editor/editing/brush_outline.h"
#include "editor/editing/map_fills.h"
#include "editor/level/level_properties.h"
#include "editor/library/block_library.h"
#include "editor/shell/commands.h"
#include "editor/shell/help_screens.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "platform/keyboard.h"

namespace tavix {

namespace {

// Whether the key text is that of an extended key: a zero character, then the (upper-cased)
// scan code. Compared in place: a key text made for each test is a call that can throw.
bool is_extended(const std::string& key, char code) {
  return key.size() == 2 && key[0] == '\0' && key[1] == code;
}

// What the keyboard gives for Ctrl+Z and Ctrl+Y: the control characters 26 and 25.
const std::string CTRL_Z = "\x1a";
const std::string CTRL_Y = "\x19";

} // namespace

// Every entry is tested on its own, in table order, against the same key text.
void INTERFACE() {
  // Kept from pass to pass, so that no destructor waits on the pass's calls: in the web page's
  // build every call made while one does goes out through the page's exception handling, and
  // costs more than most of the pass's work. Only RUNEDITOR runs a pass, never one inside another.
  static std::string KEYPRESS;
  KEYPRESS = upper_case(platform::keyboard_inkey());
  // A key's command may show another screen: no brush outline until the pass's end.
  if (!KEYPRESS.empty()) hide_outline();

  if (is_extended(KEYPRESS, 'M')) SCROLLLEVEL(MOVERIGHT);
  if (is_extended(KEYPRESS, 'P')) SCROLLLEVEL(MOVEDOWN);
  if (is_extended(KEYPRESS, 'H')) SCROLLLEVEL(MOVEUP);
  if (is_extended(KEYPRESS, 'K')) SCROLLLEVEL(MOVELEFT);
  if (KEYPRESS == "\x1b" || KEYPRESS == "Q") quit_command();
  if (KEYPRESS == "H") DISPLAYHELP();
  if (KEYPRESS == "L") load_command();
  if (KEYPRESS == "U" || KEYPRESS == CTRL_Z) undo_command();
  if (KEYPRESS == "R" || KEYPRESS == CTRL_Y) redo_command();
  if (KEYPRESS == "S" && TAVIX.LEVEL > 0) save_command();
  if (KEYPRESS == "S" && TAVIX.LEVEL == 0) save_as_command();
  if (KEYPRESS == "I") LEVELINFO();
  if (KEYPRESS == "1") tile_picker_command();
  if (KEYPRESS == "2") mask_tile_picker_command();
  if (KEYPRESS == "3") actor_picker_command();
  if (KEYPRESS == "4") SELECTLIBRARY();
  if (KEYPRESS == "5") CHANGEBACKGROUND();
  if (KEYPRESS == "6") CHANGEMUSIC();
  if (KEYPRESS == "N") new_level_command();
  if (KEYPRESS == "A") {
    ACTORSON = ACTORSON == TRUE ? FALSE : TRUE;
    DRAWLEVEL();
  }
  if (KEYPRESS == "E") {
    EDITMODE = EDITMODE == TILES ? ACTORS : TILES;
    PRINTTEXT();
    DRAWLEVEL();
  }
  if (KEYPRESS == "O") overview_command();
  if (is_extended(KEYPRESS, ';')) show_key_list(); // F1
  if (KEYPRESS == "T") test_run_command();
  if (KEYPRESS == "G") find_command();
  if (KEYPRESS == "7") toggle_carrying_actors();
  if (KEYPRESS == "V") brush_outline_on = !brush_outline_on;

  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  MOUSEINFO(RGT, LFT, CTR, ROW, COL);

  if (KEYPRESS == "C" && EDITMODE == ACTORS) COPYACTOR(COL, ROW);
  if (KEYPRESS == "F" && EDITMODE == TILES) fill_command(COL, ROW);
  if (KEYPRESS == "B" && EDITMODE == TILES) box_fill_command();
  if (KEYPRESS == "D" && EDITMODE == ACTORS) move_actor_command(COL, ROW);
  if (LFT == 1 && EDITMODE == TILES) PUTBUFFER(COL, ROW);
  if (RGT == 1 && EDITMODE == TILES) BUFFERLEVEL();
  if (LFT == 1 && EDITMODE == ACTORS) PUTACTOR(COL, ROW);
  if (RGT == 1 && EDITMODE == ACTORS) CLEARACTOR(COL, ROW);
  PRINTCOOR(COL, ROW);

  // What one press changes is one step of the history: a stroke of the left button in TILES
  // mode, the placements of a held left or the removals of a held right button in ACTORS
  // mode. It ends in the first pass without that button; the saved mark then follows.
  const bool pressing = LFT == 1 || (RGT == 1 && EDITMODE == ACTORS);
  if (!pressing) end_level_step();
  outline_brush();
}

} // namespace tavix
