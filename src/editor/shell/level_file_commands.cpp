#include <string>

#include "editor/base/prompts.h"
#include "editor/level/level_file.h"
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
bool save_as_command() {
  CLEARTEXTLINE();
  platform::text_print_line("Save As: ");
  prompt_episode_then_level(10, "Episode:", 22, "Level ");
  const bool saved = SAVELEVEL();
  report_on_text_line(saved ? SAVED_MESSAGE : SAVE_FAILED_MESSAGE);
  PRINTTEXT();
  return saved;
}

void load_command() {
  CLEARTEXTLINE();
  if (save_wanted()) {
    if (!offer_save()) return;
    CLEARTEXTLINE();
  }
  prompt_episode_then_level(1, "Select Episode (1-3):", 26, " Select Level:");
  EDITMODE = TILES;
  PRINTTEXT();
  SELECTLEVEL();
}

} // namespace tavix
