#include "level/level_properties.h"

#include <cstdint>
#include <string>

#include "app/globals.h"
#include "app/number_format.h"
#include "editor/mouse_interface.h"
#include "editor/prompts.h"
#include "editor/upper_case.h"
#include "level/level_format.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "video/level_view.h"
#include "video/text_line.h"

namespace tavix {

namespace {

constexpr uint16_t NEWLEVELWIDTHS[] = {512, 256, 128, 64};

void PRINTAT(int ROW, int COLUMN, const std::string& TEXT) {
  platform::text_locate(ROW, COLUMN);
  platform::text_print(TEXT);
}

// Each entry of the episode's list whose code is CODE, upper case, one per line.
void PRINTMATCHES(const BACKGROUNDRECORD (*TABLE)[4], int ENTRIES, uint8_t CODE) {
  for (int ENTRY = 1; ENTRY <= ENTRIES; ++ENTRY) {
    const BACKGROUNDRECORD& FILE = TABLE[ENTRY][TAVIX.EPISODE];
    if (FILE.CODE == CODE) platform::text_print_line(UPPERCASE(FILE.FILENAME));
  }
}

// The selection screen shared by the background and music commands: the episode's list,
// then a number 1..ENTRIES; gives the chosen entry's code.
uint8_t CHOOSEFROMLIST(const char* TITLE, const BACKGROUNDRECORD (*TABLE)[4], int ENTRIES) {
  HIDECURSOR();
  platform::screen_clear();
  PRINTAT(5, 25, TITLE);
  PRINTAT(6, 25, "=================");
  for (int ENTRY = 1; ENTRY <= ENTRIES; ++ENTRY) {
    PRINTAT(ENTRY + 7, 25, NUMBERTEXT(ENTRY) + " " + UPPERCASE(TABLE[ENTRY][TAVIX.EPISODE].FILENAME));
    platform::text_newline();
  }
  const uint8_t NUM = NUMBERPROMPT([] { PRINTAT(20, 25, "Enter Number: "); }, 1, ENTRIES, false);
  return TABLE[NUM][TAVIX.EPISODE].CODE;
}

// The page is cleared away first: a level narrower than the view (or the empty level of
// width 0) does not cover the whole view, and the page must not go on showing beside it.
// The pointer is still hidden here.
void BACKTOEDITING() {
  platform::screen_clear();
  PRINTTEXT();
  DRAWLEVEL();
  SHOWCURSOR();
}

} // namespace

void NEWLEVEL() {
  CLEARTEXTLINE();
  const uint8_t SELECTION = NUMBERPROMPT(
      [] {
        platform::text_locate(1, 1);
        platform::text_print_line("Select Dimensions (WidthXHeight): ");
        platform::text_print("1 (512X64), 2 (256X128), 3 (128X256), 4 (64X512) ");
      },
      1, 4, true, true);
  LEVEL = LEVELHEADER{};
  LEVEL.XLENGTH = NEWLEVELWIDTHS[SELECTION - 1];
  LEVEL.YLENGTH = LEVELHEIGHT(LEVEL.XLENGTH);
  ACTOR.assign(1, ACTORRECORD{});
  LEVELDATA.fill(0);
  TAVIX.LEVEL = 0;
  LEVELPOSITION = XY{};
  // Like a load, the screen is cleared first: the view columns a narrower level leaves
  // undrawn must not go on showing the previous level.
  HIDECURSOR();
  platform::screen_clear();
  SHOWCURSOR();
  PRINTTEXT();
  DRAWLEVEL();
}

void LEVELINFO() {
  HIDECURSOR();
  platform::screen_clear();
  PRINTAT(5, 25, "LEVEL INFORMATION");
  PRINTAT(6, 25, "=================");
  PRINTAT(8, 20, "Height: " + NUMBERTEXT(LEVEL.YLENGTH));
  PRINTAT(9, 20, "Width: " + NUMBERTEXT(LEVEL.XLENGTH));
  PRINTAT(10, 20, "Background: ");
  PRINTMATCHES(BACKGROUND, BACKGROUNDENTRIES, LEVEL.BACKGROUND);
  if (LEVEL.BACKGROUND > 0) DRAWBACKGROUND(20, 160);
  PRINTAT(20, 20, "Music: ");
  PRINTMATCHES(MUSIC, MUSICENTRIES, LEVEL.MUSIC);
  platform::keyboard_wait_key();
  BACKTOEDITING();
}

void CHANGEBACKGROUND() {
  LEVEL.BACKGROUND = CHOOSEFROMLIST("SELECT BACKGROUND", BACKGROUND, BACKGROUNDENTRIES);
  BACKTOEDITING();
}

void CHANGEMUSIC() {
  LEVEL.MUSIC = CHOOSEFROMLIST("SELECT MUSIC", MUSIC, MUSICENTRIES);
  BACKTOEDITING();
}

} // namespace tavix
