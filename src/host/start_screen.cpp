#include "host/start_screen.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "arguments/program_version.h"
#include "editor/base/mouse_interface.h"
#include "host/text_wrap.h"
#include "host/typed_text.h"
#include "platform/code_page_437.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/printable_text.h"
#include "platform/screen.h"
#include "platform/vga.h"

namespace host {
namespace fs = std::filesystem;
namespace {

constexpr int LEFT_COLUMN = 3;
constexpr size_t TEXT_WIDTH = platform::TEXT_COLUMNS - 2 * (LEFT_COLUMN - 1);
constexpr uint16_t LEFT_BUTTON = 1;
// As many characters as a DOS line input takes.
constexpr size_t PATH_LIMIT = 255;

// A fresh screen with the title and `message` (its paths as the machine's font can show them);
// the row after the message.
int show_message(const std::string& message) {
  platform::vga_set_mode_12h();
  platform::screen_clear();
  platform::text_locate(2, LEFT_COLUMN);
  platform::text_print(std::string("Tavix Edit ") + platform::PROGRAM_VERSION);
  int row = 4;
  // A folder's name may hold a newline or an escape, which would move the cursor.
  for (const std::string& line :
       wrap_text(platform::screen_text_of(platform::printable_text(message)), TEXT_WIDTH)) {
    platform::text_locate(row++, LEFT_COLUMN);
    platform::text_print(line);
  }
  return row + 1;
}

struct Answer {
  char key = 0; // the upper-cased key, KEY_ESC, KEY_ENTER, or 0 for a click
  int row = 0;  // the text row clicked
};

// Waits for a key or a left click (press and release on one text row). Each look is a poll:
// the host sleeps while nothing happens.
Answer wait_for_answer() {
  tavix::MOUSEINI(); // reset, then show the pointer
  tavix::SHOWCURSOR();
  // 0 means no press is pending; real rows start at 1.
  int pressed_row = 0;
  for (;;) {
    const std::string key = platform::keyboard_inkey();
    // A key whose first character is 0 is ignored, which also keeps Answer::key == 0 free to mean
    // a click.
    if (!key.empty() && key[0] != 0) {
      tavix::HIDECURSOR();
      return {static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))), 0};
    }
    const platform::MouseRegisters mouse = platform::mouse_interrupt({3, 0, 0, 0});
    // From a pixel position to a row counted from 1: with cells 16 pixels high, 40 / 16 + 1 = 3.
    const int row = mouse.dx / platform::TEXT_CELL_HEIGHT + 1;
    if (mouse.bx & LEFT_BUTTON) {
      pressed_row = row;
    } else if (pressed_row != 0) {
      const bool same_row = pressed_row == row;
      // Cleared even when the rows differ, so a drag off the line is dropped and the next press
      // starts afresh.
      pressed_row = 0;
      if (same_row) {
        tavix::HIDECURSOR();
        return {0, row};
      }
    }
  }
}

// Removes the last UTF-8 character of `text`.
void drop_last_character(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

// A path typed at the cursor: every character the keyboard gives, kept as typed (UTF-8) and
// shown as the font can show it; Backspace takes back one character, Enter ends.
std::string read_typed_path() {
  typed_text_want(true);
  std::string typed;
  size_t characters = 0;
  for (;;) {
    const std::string key = platform::keyboard_read(platform::PollSource::LINE_INPUT_READ);
    if (key.empty()) {
      platform::end_program_if_input_impossible();
      continue;
    }
    std::string character;
    if (key[0] == platform::KEY_ENTER) break;
    if (key[0] == platform::KEY_BACKSPACE && characters > 0) {
      drop_last_character(typed);
      --characters;
      platform::text_erase_previous_cell();
    } else if (key[0] >= ' ' && key[0] <= '~') {
      character = key.substr(0, 1);
    } else if (key.size() == 2 && key[0] == 0 && static_cast<uint8_t>(key[1]) == TYPED_TEXT_SCAN) {
      character = take_typed_character();
    }
    if (character.empty() || characters == PATH_LIMIT) continue;
    typed += character;
    ++characters;
    platform::text_print(platform::screen_text_of(character));
  }
  typed_text_want(false);
  return typed;
}

} // namespace

StartChoice ScreenStartDialogs::ask(const std::string& message, bool offer_folder,
                                    bool offer_samples) {
  int row = show_message(message);
  rows_ = {};
  const auto choice_line = [&](int& at, const char* text) {
    at = row++;
    platform::text_locate(at, LEFT_COLUMN);
    platform::text_print(text);
  };
  if (offer_samples) choice_line(rows_.samples, "S   open the sample levels");
  if (offer_folder) choice_line(rows_.folder, "C   choose a folder");
  choice_line(rows_.quit, "Q   quit");
  platform::text_locate(row + 1, LEFT_COLUMN);
  platform::text_print("Press a key or click a line.");
  // Enter takes the first choice offered.
  const StartChoice first = offer_samples  ? StartChoice::SAMPLE_LEVELS
                            : offer_folder ? StartChoice::CHOOSE_FOLDER
                                           : StartChoice::QUIT;
  for (;;) {
    const Answer answer = wait_for_answer();
    const auto chose = [&](char key, int choice_row) {
      return choice_row != 0 && (answer.key == 0 ? answer.row == choice_row : answer.key == key);
    };
    if (answer.key == platform::KEY_ENTER) return first;
    if (chose('S', rows_.samples)) return StartChoice::SAMPLE_LEVELS;
    if (chose('C', rows_.folder)) return StartChoice::CHOOSE_FOLDER;
    if (chose('Q', rows_.quit) || answer.key == platform::KEY_ESC) return StartChoice::QUIT;
  }
}

std::optional<fs::path> ScreenStartDialogs::choose_folder() {
  const int row = show_message(
      "Type the path of the game's folder and press Enter; Enter alone "
      "goes back.");
  platform::text_locate(row, LEFT_COLUMN);
  std::string typed = read_typed_path();
  while (!typed.empty() && typed.back() == ' ') typed.pop_back();
  if (typed.empty()) return std::nullopt;
#ifndef _WIN32
  if (typed == "~" || typed.rfind("~/", 0) == 0) // as a shell would read it
    if (const char* home = std::getenv("HOME"); home && *home) typed = home + typed.substr(1);
#endif
  std::error_code error;
  const fs::path folder = fs::absolute(fs::u8path(typed), error);
  if (error) return fs::u8path(typed);
  return folder;
}

bool ScreenStartDialogs::tell(const std::string& message) {
  const int row = show_message(message);
  platform::text_locate(row, LEFT_COLUMN);
  platform::text_print("Press a key or click to go on.");
  const Answer answer = wait_for_answer();
  (void)answer;
  return true;
}

} // namespace host
