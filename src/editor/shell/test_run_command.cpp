// "T": the level saved, then the user's own command started on it (an emulator running the
// game on this level, say), beside the editor.
#include <string>
#include <system_error>
#include <vector>

#include "editor/base/prompts.h"
#include "editor/level/level_file.h"
#include "editor/shell/commands.h"
#include "editor/shell/offer_save.h"
#include "editor/shell/test_command_words.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "model/globals.h"
#include "model/level_names.h"
#include "platform/files.h"
#include "platform/outside.h"
#include "platform/screen.h"

namespace tavix {

namespace {

// The settings file beside the game folder's; deleting it makes "T" ask again.
constexpr const char* TEST_COMMAND_SETTING = "test-command";

void tell(const std::string& message) {
  const std::string line = message + " - Press Any Key";
  report_on_text_line(
      line.size() > TEXT_LINE_MESSAGE_COLUMNS
          ? (message.substr(0, TEXT_LINE_MESSAGE_COLUMNS - 19) + "... - Press Any Key").c_str()
          : line.c_str());
  PRINTTEXT();
}

// The program's name as the user knows it: the last part of its path.
std::string program_name(const std::string& word) {
  const size_t slash = word.find_last_of("/\\");
  return slash == std::string::npos ? word : word.substr(slash + 1);
}

// The kept command, or the one typed at "Test Command: " (kept for next time); empty when none.
std::string test_command() {
  if (const std::optional<std::string> kept = platform::read_setting(TEST_COMMAND_SETTING);
      kept && !kept->empty())
    return *kept;
  CLEARTEXTLINE();
  const std::string typed = text_prompt("Test Command: ", false);
  DRAWLEVEL(); // a long command wraps below the text line
  if (!typed.empty() && split_command_words(typed))
    platform::write_setting(TEST_COMMAND_SETTING, typed);
  return typed;
}

// As "S" would: a new level through "Save As", changes after "Save Y/N"; true when the file
// on disk is the level on the screen.
bool level_saved_for_test() {
  if (TAVIX.LEVEL == 0) return save_as_command();
  if (LEVELSAVED == TRUE) return true;
  CLEARTEXTLINE();
  platform::text_print("Save Y/N ");
  if (!yes_reply(text_prompt("", true))) {
    PRINTTEXT();
    return false;
  }
  if (save_confirmed()) return true;
  tell("Save Failed");
  return false;
}

} // namespace

void test_run_command() {
  if (!platform::outside_available()) {
    tell("Test Runs Are Not Available Here");
    return;
  }
  const std::string command = test_command();
  if (command.empty()) {
    tell("No Test Command Set");
    return;
  }
  const std::optional<std::vector<std::string>> words = split_command_words(command);
  if (!words) {
    tell("Test Command Has An Unclosed Quote");
    return;
  }
  if (!level_saved_for_test()) return;

  std::error_code error; // the folder as the started program finds it from anywhere
  const std::filesystem::path folder =
      std::filesystem::absolute(platform::files_directory(), error);
  const TestRunPlaces places{(folder / level_file_name(TAVIX.EPISODE, TAVIX.LEVEL)).u8string(),
                             folder.u8string(), TAVIX.EPISODE, TAVIX.LEVEL};
  const std::string program = program_name((*words)[0]);
  const platform::ProgramStart start = platform::start_program(with_places(*words, places));
  switch (start.outcome) {
    case platform::ProgramStartOutcome::Started:
      tell("Started " + program);
      break;
    case platform::ProgramStartOutcome::NotFound:
      tell("Not Found: " + program);
      break;
    case platform::ProgramStartOutcome::Failed:
      tell("Could Not Start " + program + ": " + start.reason);
      break;
    case platform::ProgramStartOutcome::NotAvailable:
      tell("Test Runs Are Not Available Here");
      break;
  }
}

} // namespace tavix
