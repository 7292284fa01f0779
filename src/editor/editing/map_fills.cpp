#include "editor/editing/map_fills.h"

#include <algorithm>
#include <vector>

#include "editor/base/button_release.h"
#include "editor/base/mouse_interface.h"
#include "editor/editing/brush.h"
#include "editor/editing/selection_drag.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "editor/video/view_layout.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "model/map_fill.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace tavix {

namespace {

constexpr const char* EMPTY_BRUSH = "Fill - The Brush Is Empty   Press Any Key";
constexpr const char* BOX_HINT = "Box - Drag With Left Button   Esc: Cancel";
const std::string ESC = "\x1b";

// The writes as one step of the history.
void apply(const std::vector<CellWrite>& writes) {
  if (writes.empty()) return;
  for (const CellWrite& write : writes) {
    level_history.note_cell(open_level(), static_cast<uint16_t>(write.index));
    LEVELDATA[static_cast<size_t>(write.index)] = write.value;
  }
  end_level_step();
}

// The brush as a pattern, or nothing after telling the user it is empty.
bool take_pattern(TilePattern& pattern) {
  pattern = brush_pattern();
  if (!pattern.empty()) return true;
  report_on_text_line(EMPTY_BRUSH);
  PRINTTEXT();
  CURSORPOS.X = -1; // the coordinates are shown again at the next pass
  return false;
}

struct ViewCell {
  int column, row;
  bool operator!=(const ViewCell& other) const {
    return column != other.column || row != other.row;
  }
};

// The view cell under the pointer; above the view (the text line) gives its top row.
ViewCell view_cell_at(int16_t x, int16_t y) {
  return {std::clamp(x / CELL_PIXELS, 0, VIEW_COLUMNS - 1),
          std::clamp((y - VIEW_TOP) / CELL_PIXELS, 0, VIEW_ROWS - 1)};
}

void draw_box(ViewCell a, ViewCell b) {
  const int x1 = std::min(a.column, b.column) * CELL_PIXELS;
  const int y1 = VIEW_TOP + std::min(a.row, b.row) * CELL_PIXELS;
  const int x2 = (std::max(a.column, b.column) + 1) * CELL_PIXELS;
  const int y2 = VIEW_TOP + (std::max(a.row, b.row) + 1) * CELL_PIXELS;
  HIDECURSOR();
  DRAWLEVEL(); // wipes the box drawn before
  draw_selection_outlines(x1, y1, x2 - 1, y2 - 1);
  SHOWCURSOR();
}

enum class Press { LEFT, CANCEL };

Press wait_for_press(int16_t& x, int16_t& y) {
  for (;;) {
    if (platform::keyboard_inkey() == ESC) return Press::CANCEL;
    int16_t RGT = 0, LFT = 0, CTR = 0;
    MOUSEINFO(RGT, LFT, CTR, y, x);
    if (RGT == 1) return Press::CANCEL;
    if (LFT == 1) return Press::LEFT;
  }
}

// Follows the pointer while the left button is down; false when Esc or the right button
// cancelled the drag.
bool drag_box(ViewCell anchor, ViewCell& corner) {
  corner = anchor;
  draw_box(anchor, corner);
  for (;;) {
    if (platform::keyboard_inkey() == ESC) return false;
    int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
    MOUSEINFO(RGT, LFT, CTR, ROW, COL);
    if (RGT == 1) return false;
    const ViewCell now = view_cell_at(COL, ROW);
    if (now != corner) {
      corner = now;
      draw_box(anchor, corner);
    }
    if (LFT != 1) return true;
  }
}

} // namespace

void fill_command(int16_t X, int16_t Y) {
  TilePattern pattern;
  if (!take_pattern(pattern)) return;
  apply(fill_region(cursor_column(X), cursor_row(Y), pattern));
  DRAWLEVEL();
}

void box_fill_command() {
  TilePattern pattern;
  if (!take_pattern(pattern)) return;
  CLEARTEXTLINE();
  platform::text_print(BOX_HINT);
  int16_t x = 0, y = 0;
  ViewCell anchor{}, corner{};
  const bool filled =
      wait_for_press(x, y) == Press::LEFT && drag_box(anchor = view_cell_at(x, y), corner);
  // A cancelling right button must not reach the main loop as a block copy.
  wait_until_buttons_up();
  if (filled) {
    apply(fill_box(LEVELPOSITION.X + anchor.column, LEVELPOSITION.Y + anchor.row,
                   LEVELPOSITION.X + corner.column, LEVELPOSITION.Y + corner.row, pattern));
  }
  PRINTTEXT();
  CURSORPOS.X = -1;
  HIDECURSOR();
  DRAWLEVEL();
  SHOWCURSOR();
}

} // namespace tavix
