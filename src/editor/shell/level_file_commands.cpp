#include <string>

#include "editor/base/prompts.h"
#include "editor/level/level_file.h"
#include "editor/level/level_properties.h"
#include "editor/shell/commands.h"
#include "editor/shell/offer_save.h"
#include "editor/video/text_line.h"
#include "model/globals.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace tavix {

namespace {

std::string level_range() { return "(1-" + std::to_string(NUMBERLEVELS[TAVIX.EPISODE]) + "):"; }

// Asks for an episode, then for a level of it, on the text line: each prompt text at its
// column, the level prompt followed by the chosen episode's range. Sets TAVIX.
void prompt_episode_then_level(int episode_column, const char* episode_text, int level_column,
                               const char* level_text) {
  TAVIX.EPISODE = number_prompt(
      [&] {
        platform::text_locate(1, episode_column);
        platform::text_print(episode_text);
      },
      1, 3, false);
  TAVIX.LEVEL = number_prompt(
      [&] {
        platform::text_locate(1, level_column);
        platform::text_print(level_text + level_range());
      },
      1, NUMBERLEVELS[TAVIX.EPISODE], false);
}

// Asks for the new level's episode and level on the cleared text line, then saves there.
bool save_as() {
  CLEARTEXTLINE();
  platform::text_print_line("Save As: ");
  prompt_episode_then_level(10, "Episode:", 22, "Level ");
  return SAVELEVEL();
}

} // namespace

bool save_wanted() { return LEVELSAVED == FALSE; }

bool offer_save() {
  if (!save_wanted()) return true;
  // Cleared rather than only re-entered at column 1: the echo of the quit reply would
  // otherwise stand right after "Save Y/N" like an answer already given.
  CLEARTEXTLINE();
  if (!yes_reply(text_prompt("Save Y/N", false))) return true;
  // A new level has no name yet: "Y" goes through the save-as prompts.
  if (TAVIX.LEVEL > 0 ? SAVELEVEL() : save_as()) return true;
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
  report_on_text_line(save_as() ? SAVED_MESSAGE : SAVE_FAILED_MESSAGE);
  PRINTTEXT();
}

// Unsaved changes are offered for saving before another level replaces them; a failed
// save goes back to editing.
bool offer_save_first() {
  CLEARTEXTLINE();
  if (!save_wanted()) return true;
  if (!offer_save()) return false;
  CLEARTEXTLINE();
  return true;
}

void load_command() {
  if (!offer_save_first()) return;
  prompt_episode_then_level(1, "Select Episode (1-3):", 26, " Select Level:");
  EDITMODE = TILES;
  PRINTTEXT();
  SELECTLEVEL();
}

void new_level_command() {
  if (offer_save_first()) NEWLEVEL();
}

} // namespace tavix
