#include <algorithm>
#include <cstdint>
#include <limits>

#include "editor/base/mouse_interface.h"
#include "editor/shell/commands.h"
#include "editor/video/level_overview.h"
#include "editor/video/level_view.h"
#include "editor/video/view_layout.h"
#include "model/level_edits.h"

namespace tavix {

namespace {

// A step taken back or put back that the view does not show at all is brought into view:
// the view moves as the overview's jump moves it, to the step's top-left cell. A step of
// background or music alone has no place and leaves the view.
void show_last_move() {
  bool seen = false, placed = false;
  MapCellPosition top_left{std::numeric_limits<int32_t>::max(),
                           std::numeric_limits<int32_t>::max()};
  level_history.for_each_place_of_last_move(open_level(), [&](int32_t column, int32_t row) {
    placed = true;
    top_left.column = std::min(top_left.column, column);
    top_left.row = std::min(top_left.row, row);
    seen = seen || (column >= LEVELPOSITION.X && column < LEVELPOSITION.X + VIEW_COLUMNS &&
                    row >= LEVELPOSITION.Y && row < int64_t{LEVELPOSITION.Y} + VIEW_ROWS);
  });
  if (placed && !seen) centre_view_on(top_left);
}

// Undo and redo change the level, so the saved mark follows; the brush stays. With a button
// held they do nothing (a key typed mid-stroke would split the stroke), and with nothing to take
// back or put back the screen already shows the level, so it is not drawn again. A stroke let
// go in this very pass is still open: it ends first, and the mark follows it even when
// nothing is then left to put back.
void move_through_history(bool (LevelHistory::*move)(const LevelParts&)) {
  if (mouse_button_down()) return;
  end_level_step();
  if (!(level_history.*move)(open_level())) return;
  refresh_saved_mark();
  show_last_move();
  DRAWLEVEL();
}

} // namespace

void undo_command() { move_through_history(&LevelHistory::undo); }

void redo_command() { move_through_history(&LevelHistory::redo); }

} // namespace tavix
