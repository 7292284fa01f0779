#include <string>

#include "app/globals.h"
#include "editor/commands.h"
#include "editor/offer_save.h"
#include "editor/prompts.h"
#include "level/level_file.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "video/text_line.h"

namespace tavix {

namespace {

std::string LEVELRANGE() { return "(1-" + std::to_string(NUMBERLEVELS[TAVIX.EPISODE]) + "):"; }

} // namespace

bool SAVEWANTED() { return LEVELSAVED == FALSE && TAVIX.LEVEL > 0; }

bool OFFERSAVE() {
  if (!SAVEWANTED()) return true;
  // Cleared rather than only re-entered at column 1: the echo of the quit reply would
  // otherwise stand right after "Save Y/N" like an answer already given.
  CLEARTEXTLINE();
  if (!YESREPLY(TEXTPROMPT("Save Y/N", false))) return true;
  if (SAVELEVEL()) return true;
  REPORTONTEXTLINE(SAVEFAILEDMESSAGE);
  PRINTTEXT();
  return false;
}

void SAVECOMMAND() {
  CLEARTEXTLINE();
  platform::text_print("Save Y/N ");
  if (YESREPLY(TEXTPROMPT("", true))) {
    const bool SAVED = SAVELEVEL();
    platform::text_locate(1, 1);
    platform::text_print_line(SAVED ? SAVEDMESSAGE : SAVEFAILEDMESSAGE);
    platform::keyboard_wait_key();
  }
  PRINTTEXT();
}

// A failed save keeps the chosen episode and level in TAVIX: the level then has a number,
// so the next "S" retries plainly under that name and the quit and load commands offer
// the save again while the level is unsaved.
void SAVEASCOMMAND() {
  CLEARTEXTLINE();
  platform::text_print_line("Save As: ");
  TAVIX.EPISODE = NUMBERPROMPT(
      [] {
        platform::text_locate(1, 10);
        platform::text_print("Episode:");
      },
      1, 3, false);
  TAVIX.LEVEL = NUMBERPROMPT(
      [] {
        platform::text_locate(1, 22);
        platform::text_print("Level " + LEVELRANGE());
      },
      1, NUMBERLEVELS[TAVIX.EPISODE], false);
  REPORTONTEXTLINE(SAVELEVEL() ? SAVEDMESSAGE : SAVEFAILEDMESSAGE);
  PRINTTEXT();
}

void LOADCOMMAND() {
  CLEARTEXTLINE();
  if (SAVEWANTED()) {
    if (!OFFERSAVE()) return;
    CLEARTEXTLINE();
  }
  TAVIX.EPISODE = NUMBERPROMPT(
      [] {
        platform::text_locate(1, 1);
        platform::text_print("Select Episode (1-3):");
      },
      1, 3, false);
  TAVIX.LEVEL = NUMBERPROMPT(
      [] {
        platform::text_locate(1, 26);
        platform::text_print(" Select Level:" + LEVELRANGE());
      },
      1, NUMBERLEVELS[TAVIX.EPISODE], false);
  EDITMODE = TILES;
  PRINTTEXT();
  SELECTLEVEL();
}

} // namespace tavix
