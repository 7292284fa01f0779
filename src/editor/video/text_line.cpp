#include "editor/video/text_line.h"

#include <string>

#include "editor/base/number_format.h"
#include "editor/video/view_layout.h"
#include "model/globals.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace tavix {

namespace {

constexpr int TEXT_LINE = 1;
constexpr int CLEARED_COLUMNS = 78; // columns 79 and 80 are never written
constexpr int TITLE_COLUMN = 1;
constexpr int MODE_COLUMN = 21;
constexpr int COORDINATE_COLUMN = 41;
constexpr int HELP_COLUMN = 60;
// Everything between the coordinates and the help hint: the widest field ("X,Y:" and two
// six-character numbers) fits, so no digit of a longer earlier field is left behind.
constexpr int COORDINATE_FIELD = HELP_COLUMN - COORDINATE_COLUMN;

void print_at(int column, const std::string& text) {
  platform::text_locate(TEXT_LINE, column);
  platform::text_print(text);
}

int16_t cell_edge(int32_t pixel) { return static_cast<int16_t>(pixel - (pixel & 7)); }

} // namespace

void CLEARTEXTLINE() {
  print_at(1, std::string(CLEARED_COLUMNS, ' '));
  platform::text_locate(TEXT_LINE, 1);
}

void report_on_text_line(const char* message) {
  CLEARTEXTLINE();
  platform::text_print_line(message);
  platform::keyboard_wait_key();
}

void PRINTTEXT() {
  CLEARTEXTLINE();
  print_at(TITLE_COLUMN, "Tavix Edit " + VERSION);
  // While "7" has it on, the choice takes the help hint's place (both fit the line).
  print_at(HELP_COLUMN, blocks_carry_actors ? "Blocks Carry Actors" : "Press H For Help");
  print_at(MODE_COLUMN, std::string("Edit Mode: ") + (EDITMODE == TILES ? "Tiles" : "Actors"));
}

void PRINTCOOR(int16_t X, int16_t Y) {
  const int16_t cell_x = cell_edge(X);
  const int32_t cell_y = cell_edge(Y) - VIEW_TOP;
  if (cell_x == CURSORPOS.X && cell_y == CURSORPOS.Y) return;
  CURSORPOS.X = cell_x;
  CURSORPOS.Y = cell_y;
  print_at(COORDINATE_COLUMN, std::string(COORDINATE_FIELD, ' '));
  print_at(COORDINATE_COLUMN, "X,Y:" + number_text(LEVELPOSITION.X + cell_x / 8) + "," +
                                  number_text(LEVELPOSITION.Y + cell_y / 8));
}

} // namespace tavix
