#include "editor/editing/actor_placement.h"

#include "editor/editing/selection_drag.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "model/globals.h"
#include "model/level_edits.h"

namespace tavix {

namespace {

// Index of the first entry (deleted ones included) anchored on the cell, or 0 for none.
// Never looks past the list, whatever NUMBERACTORS claims. Actor positions are 16-bit, as
// the level file stores them, so the cell is taken as 16-bit too.
size_t first_entry_on(int16_t column, int16_t ROW, bool live_only) {
  const size_t last = LEVEL.NUMBERACTORS > 0 ? static_cast<size_t>(LEVEL.NUMBERACTORS) : 0;
  for (size_t i = 1; i <= last && i < ACTOR.size(); ++i)
    if (ACTOR[i].XPOSITION == column && ACTOR[i].YPOSITION == ROW &&
        (!live_only || ACTOR[i].ID >= 0))
      return i;
  return 0;
}

size_t find_actor(int16_t column, int16_t ROW) { return first_entry_on(column, ROW, false); }

// The level file counts its actor data in 16-bit words, three per actor: a further entry
// could be neither saved nor counted, so the text line says so until a key is pressed.
void actor_limit_reached() {
  report_on_text_line("Actor Limit Reached - Press Any Key");
  PRINTTEXT();
}

} // namespace

void PUTACTOR(int16_t X, int16_t Y) {
  // As the stamp drops cells past the map's edge, a click right of a narrow map or below
  // the map places nothing: an actor there would make a file the tools reject. (A click on
  // the text line above the view still gives the row above the map, as it always has.)
  if (cursor_column(X) >= LEVEL.XLENGTH || cursor_row(Y) >= LEVEL.YLENGTH) return;
  const int16_t column = static_cast<int16_t>(cursor_column(X));
  const int16_t row = static_cast<int16_t>(cursor_row(Y));
  const size_t found = find_actor(column, row);
  if (found == 0 && LEVEL.NUMBERACTORS >= MAX_SAVED_ACTORS) {
    actor_limit_reached();
    return;
  }
  // Each change is noted for the history first; the main loop ends the step when the button
  // is let go, and the saved mark then follows the level.
  if (found != 0) {
    if (ACTOR[found].ID != ACTORBUFFER) {
      level_history.note_actor(open_level(), found);
      ACTOR[found].ID = ACTORBUFFER;
      LEVELSAVED = FALSE;
    }
  } else {
    append_actor(ACTORRECORD{ACTORBUFFER, column, row});
  }
  DRAWLEVEL();
}

void CLEARACTOR(int16_t X, int16_t Y) {
  const size_t found = find_actor(cursor_column(X), cursor_row(Y));
  if (found == 0) return;
  if (ACTOR[found].ID != -1) {
    level_history.note_actor(open_level(), found);
    ACTOR[found].ID = -1;
    LEVELSAVED = FALSE;
  }
  DRAWLEVEL();
}

void append_actor(const ACTORRECORD& actor) {
  level_history.note_actor(open_level(), static_cast<size_t>(LEVEL.NUMBERACTORS) + 1);
  LEVEL.NUMBERACTORS = static_cast<int16_t>(LEVEL.NUMBERACTORS + 1);
  ACTOR.resize(static_cast<size_t>(LEVEL.NUMBERACTORS) + 1);
  ACTOR[static_cast<size_t>(LEVEL.NUMBERACTORS)] = actor;
  LEVELSAVED = FALSE;
}

size_t live_actor_at(int32_t column, int32_t row) {
  return first_entry_on(static_cast<int16_t>(column), static_cast<int16_t>(row), true);
}

void COPYACTOR(int16_t X, int16_t Y) {
  const size_t found = find_actor(cursor_column(X), cursor_row(Y));
  if (found != 0) ACTORBUFFER = ACTOR[found].ID;
}

} // namespace tavix
