#include <string>

#include "app/globals.h"
#include "app/prompts.h"
#include "editor/commands.h"
#include "editor/offer_save.h"
#include "level/level_file.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "video/text_line.h"

namespace tavix {

namespace {

std::string level_range() { return "(1-" + std::to_string(NUMBERLEVELS[TAVIX.EPISODE]) + "):"; }

} // namespace

bool save_wanted() { return LEVELSAVED == FALSE && TAVIX.LEVEL > 0; }

bool offer_save() {
  if (!save_wanted()) return true;
  // Cleared rather than only re-entered at column 1: the echo of the quit reply would
  // otherwise stand right after "Save Y/N" like an answer already given.
  CLEARTEXTLINE();
  if (!yes_reply(text_prompt("Save Y/N", false))) return true;
  if (SAVELEVEL()) return true;
  report_on_text_line(SAVE_FAILED_MESSAGE);
  PRINTTEXT();
  return false;
}

void save_command() {
  CLEARTEXTLINE();
  platform::text_print("Save Y/N ");
  if (yes_reply(text_prompt("", true))) {
    const bool saved = SAVELEVEL();
    platform::text_locate(1, 1);
    platform::text_print_line(saved ? SAVED_MESSAGE : SAVE_FAILED_MESSAGE);
    platform::keyboard_wait_key();
  }
  PRINTTEXT();
}

// A failed save keeps the chosen episode and level in TAVIX: the level then has a number,
// so the next "S" retries plainly under that name and the quit and load commands offer
// the save again while the level is unsaved.
void save_as_command() {
  CLEARTEXTLINE();
  platform::text_print_line("Save As: ");
  TAVIX.EPISODE = number_prompt(
      [] {
        platform::text_locate(1, 10);
        platform::text_print("Episode:");
      },
      1, 3, false);
  TAVIX.LEVEL = number_prompt(
      [] {
        platform::text_locate(1, 22);
        platform::text_print("Level " + level_range());
      },
      1, NUMBERLEVELS[TAVIX.EPISODE], false);
  report_on_text_line(SAVELEVEL() ? SAVED_MESSAGE : SAVE_FAILED_MESSAGE);
  PRINTTEXT();
}

void load_command() {
  CLEARTEXTLINE();
  if (save_wanted()) {
    if (!offer_save()) return;
    CLEARTEXTLINE();
  }
  TAVIX.EPISODE = number_prompt(
      [] {
        platform::text_locate(1, 1);
        platform::text_print("Select Episode (1-3):");
      },
      1, 3, false);
  TAVIX.LEVEL = number_prompt(
      [] {
        platform::text_locate(1, 26);
        platform::text_print(" Select Level:" + level_range());
      },
      1, NUMBERLEVELS[TAVIX.EPISODE], false);
  EDITMODE = TILES;
  PRINTTEXT();
  SELECTLEVEL();
}

} // namespace tavix
