#include "editor/level/level_properties.h"

#include <cstdint>
#include <string>

#include "editor/base/mouse_interface.h"
#include "editor/base/number_format.h"
#include "editor/base/prompts.h"
#include "editor/base/upper_case.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "model/level_format.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace tavix {

namespace {

constexpr uint16_t NEW_LEVEL_WIDTHS[] = {512, 256, 128, 64};

void print_at(int row, int column, const std::string& text) {
  platform::text_locate(row, column);
  platform::text_print(text);
}

// Each entry of the episode's list whose code is `code`, upper case, one per line.
void print_matches(const BACKGROUNDRECORD (*table)[4], int entries, uint8_t code) {
  for (int entry = 1; entry <= entries; ++entry) {
    const BACKGROUNDRECORD& file = table[entry][TAVIX.EPISODE];
    if (file.CODE == code) platform::text_print_line(upper_case(file.FILENAME));
  }
}

// The selection screen shared by the background and music commands: the episode's list,
// then a number 1..entries; gives the chosen entry's code.
uint8_t choose_from_list(const char* title, const BACKGROUNDRECORD (*table)[4], int entries) {
  HIDECURSOR();
  platform::screen_clear();
  print_at(5, 25, title);
  print_at(6, 25, "=================");
  for (int entry = 1; entry <= entries; ++entry) {
    print_at(entry + 7, 25,
             number_text(entry) + " " + upper_case(table[entry][TAVIX.EPISODE].FILENAME));
    platform::text_newline();
  }
  const uint8_t NUM = number_prompt([] { print_at(20, 25, "Enter Number: "); }, 1, entries, false);
  return table[NUM][TAVIX.EPISODE].CODE;
}

// The page is cleared away first: a level narrower than the view (or the empty level of
// width 0) does not cover the whole view, and the page must not go on showing beside it.
// The pointer is still hidden here.
void back_to_editing() {
  platform::screen_clear();
  PRINTTEXT();
  DRAWLEVEL();
  SHOWCURSOR();
}

} // namespace

void NEWLEVEL() {
  CLEARTEXTLINE();
  const uint8_t SELECTION = number_prompt(
      [] {
        platform::text_locate(1, 1);
        platform::text_print_line("Select Dimensions (WidthXHeight): ");
        platform::text_print("1 (512X64), 2 (256X128), 3 (128X256), 4 (64X512) ");
      },
      1, 4, true, true);
  LEVEL = LEVELHEADER{};
  LEVEL.XLENGTH = NEW_LEVEL_WIDTHS[SELECTION - 1];
  LEVEL.YLENGTH = level_height(LEVEL.XLENGTH);
  ACTOR.assign(1, ACTORRECORD{});
  LEVELDATA.fill(0);
  level_history.clear();
  mark_level_saved(); // unchanged, a new level has nothing to save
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
  print_at(5, 25, "LEVEL INFORMATION");
  print_at(6, 25, "=================");
  print_at(8, 20, "Height: " + number_text(LEVEL.YLENGTH));
  print_at(9, 20, "Width: " + number_text(LEVEL.XLENGTH));
  print_at(10, 20, "Background: ");
  print_matches(BACKGROUND, BACKGROUND_ENTRIES, LEVEL.BACKGROUND);
  if (LEVEL.BACKGROUND > 0) DRAWBACKGROUND(20, 160);
  print_at(20, 20, "Music: ");
  print_matches(MUSIC, MUSIC_ENTRIES, LEVEL.MUSIC);
  platform::keyboard_wait_key();
  back_to_editing();
}

// A choice of background or music is a step of the history of its own, and a change of
// the level the saved mark follows.
void CHANGEBACKGROUND() {
  const uint8_t code = choose_from_list("SELECT BACKGROUND", BACKGROUND, BACKGROUND_ENTRIES);
  end_level_step();
  level_history.note_properties(open_level());
  LEVEL.BACKGROUND = code;
  end_level_step();
  back_to_editing();
}

void CHANGEMUSIC() {
  const uint8_t code = choose_from_list("SELECT MUSIC", MUSIC, MUSIC_ENTRIES);
  end_level_step();
  level_history.note_properties(open_level());
  LEVEL.MUSIC = code;
  end_level_step();
  back_to_editing();
}

} // namespace tavix
