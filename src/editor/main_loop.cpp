#include "editor/main_loop.h"

#include <string>

#include "app/globals.h"
#include "editing/actor_placement.h"
#include "editing/brush.h"
#include "editor/commands.h"
#include "editor/help_screens.h"
#include "editor/mouse_interface.h"
#include "editor/upper_case.h"
#include "level/level_properties.h"
#include "library/block_library.h"
#include "platform/keyboard.h"
#include "video/level_view.h"
#include "video/text_line.h"

namespace tavix {

namespace {

// The key text of an extended key: a zero character, then the (upper-cased) scan code.
std::string EXTENDED(char CODE) { return std::string(1, '\0') + CODE; }

} // namespace

// Every entry is tested on its own, in table order, against the same key text.
void INTERFACE() {
  const std::string KEYPRESS = UPPERCASE(platform::keyboard_inkey());

  if (KEYPRESS == EXTENDED('M')) SCROLLLEVEL(MOVERIGHT);
  if (KEYPRESS == EXTENDED('P')) SCROLLLEVEL(MOVEDOWN);
  if (KEYPRESS == EXTENDED('H')) SCROLLLEVEL(MOVEUP);
  if (KEYPRESS == EXTENDED('K')) SCROLLLEVEL(MOVELEFT);
  if (KEYPRESS == "\x1b" || KEYPRESS == "Q") QUITCOMMAND();
  if (KEYPRESS == "H") DISPLAYHELP();
  if (KEYPRESS == "L") LOADCOMMAND();
  if (KEYPRESS == "U") UNDOCOMMAND();
  if (KEYPRESS == "S" && TAVIX.LEVEL > 0) SAVECOMMAND();
  if (KEYPRESS == "S" && TAVIX.LEVEL == 0) SAVEASCOMMAND();
  if (KEYPRESS == "I") LEVELINFO();
  if (KEYPRESS == "1") TILEPICKERCOMMAND();
  if (KEYPRESS == "2") MASKTILEPICKERCOMMAND();
  if (KEYPRESS == "3") ACTORPICKERCOMMAND();
  if (KEYPRESS == "4") SELECTLIBRARY();
  if (KEYPRESS == "5") CHANGEBACKGROUND();
  if (KEYPRESS == "6") CHANGEMUSIC();
  if (KEYPRESS == "N") NEWLEVEL();
  if (KEYPRESS == "A") {
    ACTORSON = ACTORSON == TRUE ? FALSE : TRUE;
    DRAWLEVEL();
  }
  if (KEYPRESS == "E") {
    EDITMODE = EDITMODE == TILES ? ACTORS : TILES;
    PRINTTEXT();
    DRAWLEVEL();
  }

  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  MOUSEINFO(RGT, LFT, CTR, ROW, COL);

  if (KEYPRESS == "C" && EDITMODE == ACTORS) COPYACTOR(COL, ROW);
  if (LFT == 1 && EDITMODE == TILES) PUTBUFFER(COL, ROW);
  if (RGT == 1 && EDITMODE == TILES) BUFFERLEVEL();
  if (LFT == 1 && EDITMODE == ACTORS) PUTACTOR(COL, ROW);
  if (RGT == 1 && EDITMODE == ACTORS) CLEARACTOR(COL, ROW);
  PRINTCOOR(COL, ROW);

  // A held left button in TILES mode is one stroke: the stamp of the next pass keeps the
  // undo copy taken at the stroke's first stamp.
  STROKEACTIVE = LFT == 1 && EDITMODE == TILES ? TRUE : FALSE;
}

} // namespace tavix
