#include "editing/brush.h"

#include <algorithm>

#include "app/globals.h"
#include "editing/selection_drag.h"
#include "editor/mouse_interface.h"
#include "level/map_cells.h"
#include "video/level_view.h"

namespace tavix {

namespace {
constexpr int VIEWCOLUMNS = 80;
constexpr int VIEWROWS = 58;
} // namespace

void CLEARBUFFER() { BUFFER.fill(-1); }

void PUTBUFFER(int16_t X, int16_t Y) {
  LEVELSAVED = FALSE;
  // Later passes of a held stroke keep the copy taken before its first stamp, so one undo
  // takes back the whole stroke (a click lasts many passes).
  if (STROKEACTIVE == FALSE) BACKUPLEVELDATA = LEVELDATA;
  const int32_t C0 = CURSORCOLUMN(X);
  const int32_t R0 = CURSORROW(Y);
  // Cells past the map's right edge or last stored cell are dropped, never wrapped into
  // another row.
  WALKBUFFER([&](int ROW, int COLUMN, uint16_t VALUE) {
    const int32_t INDEX = MAPCELLINDEX(C0 + COLUMN, R0 + ROW);
    if (INDEX >= 0) LEVELDATA[INDEX] = VALUE;
  });
  DRAWLEVEL();
}

void BUFFERLEVEL() {
  ACTORSON = FALSE; // the redraws during the drag leave the actors out
  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  MOUSEINFO(RGT, LFT, CTR, ROW, COL);
  CLEARBUFFER();
  const SELECTION S = DRAGSELECTION(COL, ROW, DRAWLEVEL);
  ACTORSON = TRUE;
  DRAWLEVEL();

  const int FIRSTVIEWCOLUMN = S.X1 / 8;
  const int FIRSTVIEWROW = S.Y1 / 8 - VIEWTOPCELLROW;
  // View cells beyond a narrow map hold no map cell; MAPCELLVALUE gives 0 (solid tile 0)
  // for them rather than a cell of the next map row.
  STOREBUFFERBLOCK(SELECTIONCOLUMNS(S), SELECTIONROWS(S), [&](int ROW, int COLUMN) {
    return MAPCELLVALUE(LEVELPOSITION.X + FIRSTVIEWCOLUMN + COLUMN,
                        LEVELPOSITION.Y + FIRSTVIEWROW + ROW);
  });
}

void WALKBUFFER(const std::function<void(int ROW, int COLUMN, uint16_t VALUE)>& CELL) {
  int ROW = 0;
  int COLUMN = 0;
  for (int i = 0; i < BUFFERENTRIES; ++i) {
    const uint16_t VALUE = static_cast<uint16_t>(BUFFER[i] & 0xFFFF);
    if (VALUE == 0xFFFF) {
      // The next row starts 79 entries after this end-of-row entry (80 after the row's last
      // cell); skipping one more would lose every later row's first cell.
      i += 78;
      ++ROW;
      COLUMN = 0;
    } else {
      CELL(ROW, COLUMN, VALUE);
      ++COLUMN;
    }
  }
}

void STOREBUFFERBLOCK(int COLUMNS, int ROWS, const std::function<uint16_t(int ROW, int COLUMN)>& CELL) {
  COLUMNS = std::min(COLUMNS, VIEWCOLUMNS);
  ROWS = std::min(ROWS, VIEWROWS);
  if (COLUMNS <= 0 || ROWS <= 0) return;
  int ENTRY = 0;
  for (int ROW = 0; ROW < ROWS; ++ROW) {
    for (int COLUMN = 0; COLUMN < COLUMNS; ++COLUMN) {
      BUFFER[ENTRY] = CELL(ROW, COLUMN);
      ENTRY += COLUMN + 1 == COLUMNS ? 80 : 1;
    }
  }
}

} // namespace tavix
