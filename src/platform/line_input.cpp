// Line input with echo at the text cursor: one keyboard poll per character read.
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "platform/screen_painting.h"

namespace platform {

namespace {

// The longest line a DOS line input takes; further characters are not accepted.
constexpr size_t LINE_LIMIT = 255;

} // namespace

void text_erase_previous_cell() {
  int row = text_row();
  int column = text_column();
  if (column > 1) {
    --column;
  } else if (row > 1) {
    --row;
    column = TEXT_COLUMNS;
  }
  paint_text_cell(row, column, ' ');
  text_locate(row, column);
}

std::string text_input(bool question_mark, bool stay_on_row) {
  if (question_mark) text_print("? ");
  std::string line;
  for (;;) {
    const std::string key = keyboard_read(PollSource::LINE_INPUT_READ);
    if (key.empty()) {
      end_program_if_input_impossible();
      continue;
    }
    const char character = key[0];
    if (character == KEY_ENTER) break;
    if (character == KEY_BACKSPACE) {
      if (!line.empty()) {
        line.pop_back();
        text_erase_previous_cell();
      }
    } else if (character >= ' ' && character <= '~' && line.size() < LINE_LIMIT) {
      line += character;
      text_print(std::string_view(&line.back(), 1));
    }
    // Extended keys and other control characters are not part of a line.
  }
  if (!stay_on_row) text_newline();
  screen_leave_registers();
  return line;
}

} // namespace platform
