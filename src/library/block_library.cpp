#include "library/block_library.h"

#include <algorithm>
#include <string>

#include "app/globals.h"
#include "editing/brush.h"
#include "editing/selection_drag.h"
#include "editor/mouse_interface.h"
#include "editor/upper_case.h"
#include "library/library_file.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "video/level_view.h"
#include "video/text_line.h"
#include "video/vga_access.h"

namespace tavix {

namespace {

constexpr int VIEWROWS = 58;
constexpr int16_t LASTTOPROW = 1941; // rows 1941..1998 fill the screen
constexpr int16_t SCROLLROWS = 15;
const std::string DOWNKEY = std::string(1, '\0') + static_cast<char>(platform::SCAN_DOWN);
const std::string UPKEY = std::string(1, '\0') + static_cast<char>(platform::SCAN_UP);
const std::string ESCKEY = "\x1b";

// Set by PUTBUFFERLIBRARY when the system refused a write, so that the screen reports it.
bool WRITEFAILED = false;

// Leaving by a block copy or a failed write: the whole library goes, then the level comes back.
void LEAVEWITHCLEARSCREEN() {
  CLOSELIBRARY();
  HIDECURSOR();
  platform::screen_clear();
  SHOWCURSOR();
  DRAWLEVEL();
  PRINTTEXT();
}

} // namespace

void SELECTLIBRARY() {
  if (!OPENLIBRARY()) {
    REPORTONTEXTLINE("Library Not Available - Press Any Key");
    PRINTTEXT();
    return;
  }
  CLEARTEXTLINE();
  platform::text_print_line("LIBRARY");
  DRAWLIBRARY();

  for (;;) {
    const std::string KEYPRESS = UPPERCASE(platform::keyboard_inkey());
    if (KEYPRESS == DOWNKEY) {
      LIBRARYPOSITION = std::min<int16_t>(LIBRARYPOSITION + SCROLLROWS, LASTTOPROW);
      DRAWLIBRARY();
    }
    if (KEYPRESS == UPKEY) {
      LIBRARYPOSITION = std::max<int16_t>(LIBRARYPOSITION - SCROLLROWS, 0);
      DRAWLIBRARY();
    }
    if (KEYPRESS == ESCKEY) {
      // Over a level narrower than the view the library stays in the columns beyond it.
      CLOSELIBRARY();
      DRAWLEVEL();
      PRINTTEXT();
      return;
    }

    int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
    MOUSEINFO(RGT, LFT, CTR, ROW, COL);
    if (LFT == 1) {
      WRITEFAILED = false;
      PUTBUFFERLIBRARY(COL, ROW);
      if (WRITEFAILED) {
        REPORTONTEXTLINE("Library Write Failed - Press Any Key");
        LEAVEWITHCLEARSCREEN();
        return;
      }
    }
    if (RGT == 1) {
      BUFFERLIBRARY();
      LEAVEWITHCLEARSCREEN();
      return;
    }
  }
}

void DRAWLIBRARY() {
  static uint16_t CELLS[VIEWROWS * LIBRARYCOLUMNS];
  HIDECURSOR();
  READLIBRARYROWS(LIBRARYPOSITION, VIEWROWS, CELLS);
  SETMAPMASK(0x0F);
  SETWRITEMODE(1);
  for (int ROW = 0; ROW < VIEWROWS; ++ROW)
    for (int COLUMN = 0; COLUMN < LIBRARYCOLUMNS; ++COLUMN)
      DRAWVIEWCELL(COLUMN, ROW, CELLS[ROW * LIBRARYCOLUMNS + COLUMN]);
  SETWRITEMODE(0);
  SHOWCURSOR();
}

void PUTBUFFERLIBRARY(int16_t X, int16_t Y) {
  const int32_t FIRSTROW = LIBRARYPOSITION + ROUNDDOWNTOCELL(Y) / 8 - VIEWTOPCELLROW;
  const int32_t FIRSTCOLUMN = ROUNDDOWNTOCELL(X) / 8;
  bool WRITTEN = true;
  // Each cell goes to the file at once; after a refused write the rest is not tried.
  WALKBUFFER([&](int ROW, int COLUMN, uint16_t VALUE) {
    if (WRITTEN) WRITTEN = WRITELIBRARYCELL(FIRSTROW + ROW, FIRSTCOLUMN + COLUMN, VALUE);
  });
  if (!WRITTEN) WRITEFAILED = true;
  DRAWLIBRARY();
}

void BUFFERLIBRARY() {
  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  MOUSEINFO(RGT, LFT, CTR, ROW, COL);
  CLEARBUFFER();
  // The last selection rectangle stays on the screen until the library screen is cleared.
  const SELECTION S = DRAGSELECTION(COL, ROW, DRAWLIBRARY);
  const int32_t FIRSTROW = LIBRARYPOSITION + S.Y1 / 8 - VIEWTOPCELLROW;
  const int32_t FIRSTCOLUMN = S.X1 / 8;
  STOREBUFFERBLOCK(SELECTIONCOLUMNS(S), SELECTIONROWS(S), [&](int R, int C) {
    return READLIBRARYCELL(FIRSTROW + R, FIRSTCOLUMN + C);
  });
}

} // namespace tavix
