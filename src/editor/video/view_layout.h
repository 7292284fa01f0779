#pragma once
#include <cstdint>

#include "platform/vga.h"

namespace tavix {

// Where the level view (and the library sheet shown in its place) sits on the screen: below
// the text line's 16 pixel rows, 80 x 58 cells of 8 x 8 pixels, so view row r is screen cell
// row r + 2 and the view ends at the bottom of the screen.
constexpr int CELL_PIXELS = 8;
constexpr int VIEW_COLUMNS = platform::SCREEN_WIDTH / CELL_PIXELS;
constexpr int FIRST_VIEW_ROW = 2;                      // screen cell row of view row 0
constexpr int VIEW_TOP = FIRST_VIEW_ROW * CELL_PIXELS; // pixel row of view row 0
constexpr int VIEW_ROWS = platform::SCREEN_HEIGHT / CELL_PIXELS - FIRST_VIEW_ROW;
constexpr int LINE_BYTES = platform::SCREEN_ROW_BYTES; // video memory bytes a pixel row
constexpr uint32_t VIEW_START = VIEW_TOP * LINE_BYTES; // video memory offset of view row 0

static_assert(VIEW_COLUMNS == 80 && VIEW_ROWS == 58, "the view is 80 x 58 cells");

// A start of the view held as the arrow keys hold it, by SCROLLLEVEL and the overview alike:
// at most length - view (the last start that fills the view), then at least 0.
constexpr int64_t held_view_start(int64_t start, int64_t length, int64_t view) {
  if (start > length - view) start = length - view;
  return start < 0 ? 0 : start;
}

// The view's first column held so, and also at most the last column LEVELPOSITION's 16 bits
// hold: a foreign width past them keeps the view where it can go instead of wrapping round.
constexpr int16_t held_view_column(int64_t start, int64_t width) {
  const int64_t column = held_view_start(start, width, VIEW_COLUMNS);
  return static_cast<int16_t>(column < INT16_MAX ? column : INT16_MAX);
}

} // namespace tavix
