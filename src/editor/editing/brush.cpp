#include "editor/editing/brush.h"

#include <algorithm>
#include <vector>

#include "editor/base/mouse_interface.h"
#include "editor/editing/actor_placement.h"
#include "editor/editing/brush_outline.h"
#include "editor/editing/selection_drag.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "editor/video/view_layout.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "model/map_cells.h"

namespace tavix {

// Whatever fills the brush next replaces its actors too.
void CLEARBUFFER() {
  BUFFER.fill(-1);
  brush_actors.clear();
}

namespace {

bool listed(const ACTORRECORD& wanted) {
  const int last = std::min<int>(LEVEL.NUMBERACTORS, static_cast<int>(ACTOR.size()) - 1);
  for (int entry = 1; entry <= last; ++entry) {
    const ACTORRECORD& actor = ACTOR[static_cast<size_t>(entry)];
    if (actor.ID == wanted.ID && actor.XPOSITION == wanted.XPOSITION &&
        actor.YPOSITION == wanted.YPOSITION)
      return true;
  }
  return false;
}

// The brush's actors at their offsets from the stamp's top-left cell: those outside the map
// are left out, and one already standing there (a held stamp passes the same cells again)
// is not placed twice.
void stamp_actors(int32_t c0, int32_t r0) {
  for (const BrushActor& actor : brush_actors) {
    const int32_t column = c0 + actor.dx;
    const int32_t row = r0 + actor.dy;
    if (!map_cell_in_grid(column, row) || LEVEL.NUMBERACTORS >= MAX_SAVED_ACTORS) continue;
    const ACTORRECORD placed{actor.ID, static_cast<int16_t>(column), static_cast<int16_t>(row)};
    if (!listed(placed)) append_actor(placed);
  }
}

// The live actors anchored in the block, at offsets from its top-left cell. The hero stays
// behind: a level has exactly one, and a stamp would make a second.
void take_actors(int32_t first_column, int32_t first_row, int columns, int rows) {
  const int last = std::min<int>(LEVEL.NUMBERACTORS, static_cast<int>(ACTOR.size()) - 1);
  for (int entry = 1; entry <= last; ++entry) {
    const ACTORRECORD& actor = ACTOR[static_cast<size_t>(entry)];
    const int32_t dx = actor.XPOSITION - first_column;
    const int32_t dy = actor.YPOSITION - first_row;
    if (actor.ID > HERO_TYPE && dx >= 0 && dy >= 0 && dx < columns && dy < rows)
      brush_actors.push_back({static_cast<int16_t>(dx), static_cast<int16_t>(dy), actor.ID});
  }
}

} // namespace

void PUTBUFFER(int16_t X, int16_t Y) {
  const int32_t c0 = cursor_column(X);
  const int32_t r0 = cursor_row(Y);
  // Cells past the map's right edge or last stored cell are dropped, never wrapped into
  // another row. The history keeps only what the stroke changes (a click lasts many passes,
  // each stamping the same cells again); the main loop ends the stroke, and the saved mark
  // then follows what the stroke left.
  walk_buffer([&](int row, int column, uint16_t value) {
    const int32_t index = map_cell_index(c0 + column, r0 + row);
    if (index < 0 || LEVELDATA[index] == value) return;
    level_history.note_cell(open_level(), static_cast<uint16_t>(index));
    LEVELDATA[index] = value;
    LEVELSAVED = FALSE;
  });
  stamp_actors(c0, r0);
  DRAWLEVEL();
}

void BUFFERLEVEL() {
  hide_outline();   // the rubber band shows what the brush will be
  ACTORSON = FALSE; // the redraws during the drag leave the actors out
  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  MOUSEINFO(RGT, LFT, CTR, ROW, COL);
  CLEARBUFFER();
  const Selection s = drag_selection(COL, ROW, DRAWLEVEL);
  ACTORSON = TRUE;
  DRAWLEVEL();

  const int first_view_column = s.X1 / 8;
  const int first_view_row = s.Y1 / 8 - FIRST_VIEW_ROW;
  // View cells beyond a narrow map hold no map cell; map_cell_value gives 0 (solid tile 0)
  // for them rather than a cell of the next map row.
  store_buffer_block(selection_columns(s), selection_rows(s), [&](int row, int column) {
    return map_cell_value(LEVELPOSITION.X + first_view_column + column,
                          LEVELPOSITION.Y + first_view_row + row);
  });
  if (blocks_carry_actors)
    take_actors(LEVELPOSITION.X + first_view_column, LEVELPOSITION.Y + first_view_row,
                selection_columns(s), selection_rows(s));
}

void walk_buffer(const std::function<void(int row, int column, uint16_t value)>& cell) {
  int row = 0;
  int column = 0;
  for (int i = 0; i < BUFFER_ENTRIES; ++i) {
    const uint16_t value = static_cast<uint16_t>(BUFFER[i] & 0xFFFF);
    if (value == 0xFFFF) {
      // The next row starts 79 entries after this end-of-row entry (80 after the row's last
      // cell); skipping one more would lose every later row's first cell.
      i += 78;
      ++row;
      column = 0;
    } else {
      cell(row, column, value);
      ++column;
    }
  }
}

void store_buffer_block(int columns, int rows,
                        const std::function<uint16_t(int row, int column)>& cell) {
  columns = std::min(columns, VIEW_COLUMNS);
  rows = std::min(rows, VIEW_ROWS);
  if (columns <= 0 || rows <= 0) return;
  int entry = 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      BUFFER[entry] = cell(row, column);
      entry += column + 1 == columns ? 80 : 1;
    }
  }
}

void toggle_carrying_actors() {
  blocks_carry_actors = !blocks_carry_actors;
  PRINTTEXT();
  CURSORPOS.X = -1; // the coordinates are shown again at the next pass
}

TilePattern brush_pattern() {
  struct Cell {
    int row, column;
    uint16_t value;
  };
  std::vector<Cell> cells;
  TilePattern pattern;
  walk_buffer([&](int row, int column, uint16_t value) {
    cells.push_back({row, column, value});
    pattern.columns = std::max(pattern.columns, column + 1);
    pattern.rows = std::max(pattern.rows, row + 1);
  });
  pattern.cells.assign(static_cast<size_t>(pattern.columns) * static_cast<size_t>(pattern.rows),
                       TilePattern::NO_CELL);
  for (const Cell& c : cells)
    pattern.cells[static_cast<size_t>(c.row) * static_cast<size_t>(pattern.columns) +
                  static_cast<size_t>(c.column)] = c.value;
  return pattern;
}

} // namespace tavix
