#include "editing/actor_placement.h"

#include "app/globals.h"
#include "editing/selection_drag.h"
#include "video/level_view.h"
#include "video/text_line.h"

namespace tavix {

namespace {

// Index of the first entry (deleted ones included) anchored on the cell, or 0 for none.
// Never looks past the list, whatever NUMBERACTORS claims. Actor positions are 16-bit, as
// the level file stores them, so the cell is taken as 16-bit too.
size_t FINDACTOR(int16_t COLUMN, int16_t ROW) {
  const size_t LAST = LEVEL.NUMBERACTORS > 0 ? static_cast<size_t>(LEVEL.NUMBERACTORS) : 0;
  for (size_t I = 1; I <= LAST && I < ACTOR.size(); ++I)
    if (ACTOR[I].XPOSITION == COLUMN && ACTOR[I].YPOSITION == ROW) return I;
  return 0;
}

// The level file counts its actor data in 16-bit words, three per actor: a further entry
// could be neither saved nor counted, so the text line says so until a key is pressed.
void ACTORLIMITREACHED() {
  REPORTONTEXTLINE("Actor Limit Reached - Press Any Key");
  PRINTTEXT();
}

} // namespace

void PUTACTOR(int16_t X, int16_t Y) {
  // As the stamp drops cells past the map's edge, a click right of a narrow map or below
  // the map places nothing: an actor there would make a file the tools reject. (A click on
  // the text line above the view still gives the row above the map, as it always has.)
  if (CURSORCOLUMN(X) >= LEVEL.XLENGTH || CURSORROW(Y) >= LEVEL.YLENGTH) return;
  const int16_t COLUMN = static_cast<int16_t>(CURSORCOLUMN(X));
  const int16_t ROW = static_cast<int16_t>(CURSORROW(Y));
  const size_t FOUND = FINDACTOR(COLUMN, ROW);
  if (FOUND == 0 && LEVEL.NUMBERACTORS >= MAXSAVEDACTORS) {
    ACTORLIMITREACHED();
    return;
  }
  LEVELSAVED = FALSE;
  if (FOUND != 0) {
    ACTOR[FOUND].ID = ACTORBUFFER;
  } else {
    LEVEL.NUMBERACTORS = static_cast<int16_t>(LEVEL.NUMBERACTORS + 1);
    ACTOR.resize(static_cast<size_t>(LEVEL.NUMBERACTORS) + 1);
    ACTOR[LEVEL.NUMBERACTORS] = ACTORRECORD{ACTORBUFFER, COLUMN, ROW};
  }
  DRAWLEVEL();
}

void CLEARACTOR(int16_t X, int16_t Y) {
  LEVELSAVED = FALSE;
  const size_t FOUND = FINDACTOR(CURSORCOLUMN(X), CURSORROW(Y));
  if (FOUND == 0) return;
  ACTOR[FOUND].ID = -1;
  DRAWLEVEL();
}

void COPYACTOR(int16_t X, int16_t Y) {
  const size_t FOUND = FINDACTOR(CURSORCOLUMN(X), CURSORROW(Y));
  if (FOUND != 0) ACTORBUFFER = ACTOR[FOUND].ID;
}

} // namespace tavix
