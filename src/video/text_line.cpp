#include "video/text_line.h"

#include <string>

#include "app/globals.h"
#include "app/number_format.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace tavix {

namespace {

constexpr int TEXTLINE = 1;
constexpr int CLEAREDCOLUMNS = 78; // columns 79 and 80 are never written
constexpr int TITLECOLUMN = 1;
constexpr int MODECOLUMN = 21;
constexpr int COORDINATECOLUMN = 41;
constexpr int HELPCOLUMN = 60;
// Everything between the coordinates and the help hint: the widest field ("X,Y:" and two
// six-character numbers) fits, so no digit of a longer earlier field is left behind.
constexpr int COORDINATEFIELD = HELPCOLUMN - COORDINATECOLUMN;
constexpr int VIEWTOP = 16;

void PRINTAT(int COLUMN, const std::string& TEXT) {
  platform::text_locate(TEXTLINE, COLUMN);
  platform::text_print(TEXT);
}

int16_t CELLEDGE(int32_t PIXEL) { return static_cast<int16_t>(PIXEL - (PIXEL & 7)); }

} // namespace

void CLEARTEXTLINE() {
  PRINTAT(1, std::string(CLEAREDCOLUMNS, ' '));
  platform::text_locate(TEXTLINE, 1);
}

void REPORTONTEXTLINE(const char* MESSAGE) {
  CLEARTEXTLINE();
  platform::text_print_line(MESSAGE);
  platform::keyboard_wait_key();
}

void PRINTTEXT() {
  CLEARTEXTLINE();
  PRINTAT(TITLECOLUMN, "Tavix Edit " + VERSION);
  PRINTAT(HELPCOLUMN, "Press H For Help");
  PRINTAT(MODECOLUMN, std::string("Edit Mode: ") + (EDITMODE == TILES ? "Tiles" : "Actors"));
}

void PRINTCOOR(int16_t X, int16_t Y) {
  const int16_t CELLX = CELLEDGE(X);
  const int32_t CELLY = CELLEDGE(Y) - VIEWTOP;
  if (CELLX == CURSORPOS.X && CELLY == CURSORPOS.Y) return;
  CURSORPOS.X = CELLX;
  CURSORPOS.Y = CELLY;
  PRINTAT(COORDINATECOLUMN, std::string(COORDINATEFIELD, ' '));
  PRINTAT(COORDINATECOLUMN, "X,Y:" + NUMBERTEXT(LEVELPOSITION.X + CELLX / 8) + "," +
                                NUMBERTEXT(LEVELPOSITION.Y + CELLY / 8));
}

} // namespace tavix
