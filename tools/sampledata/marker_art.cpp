// Marker cells: opaque, bordered and readable at one cell.
#include "sampledata/marker_art.h"

#include <string>

#include "sampledata/tiny_digits.h"

namespace sampledata {

namespace {

// Entries whose meaning the actor table makes plain (IMPOSEDSPRITE - 513).
constexpr int MOVES_UP_DOWN = 3;
constexpr int MOVES_LEFT = 5;
constexpr int MOVES_RIGHT = 6;
constexpr int FIRST_NUMBERED_PAIR = 27; // 27..30 mark parts (1)..(4) of a set

void draw_vertical_arrows(Picture& p) {
  p.fill_rect(3, 1, 2, 6, WHITE);
  p.fill_rect(2, 2, 4, 1, WHITE);
  p.fill_rect(2, 5, 4, 1, WHITE);
}

void draw_horizontal_arrow(Picture& p, bool left) {
  p.fill_rect(1, 3, 6, 2, WHITE);
  const int head = left ? 2 : 5;
  p.fill_rect(head, 2, 1, 4, WHITE);
  p.fill_rect(left ? 1 : 6, 3, 1, 2, WHITE);
}

} // namespace

Picture marker_picture(int entry) {
  Picture p(CELL, CELL, BLUE);
  p.outline_rect(0, 0, CELL, CELL, LIGHT_CYAN);
  if (entry == MOVES_UP_DOWN) {
    draw_vertical_arrows(p);
  } else if (entry == MOVES_LEFT || entry == MOVES_RIGHT) {
    draw_horizontal_arrow(p, entry == MOVES_LEFT);
  } else if (entry >= FIRST_NUMBERED_PAIR && entry < FIRST_NUMBERED_PAIR + 4) {
    p.fill_rect(1, 1, CELL - 2, CELL - 2, RED);
    draw_tiny_text(p, 3, 2, std::to_string(entry - FIRST_NUMBERED_PAIR + 1), YELLOW);
  } else {
    // Two digits need 7 of the 8 columns: the border keeps only its right and bottom edge.
    p.fill_rect(0, 0, CELL - 1, CELL - 1, BLACK);
    draw_tiny_number_in_box(p, 0, 1, CELL - 1, DIGIT_HEIGHT, entry, WHITE);
  }
  return p;
}

Bytes fonts_file() {
  Bytes out;
  for (int entry = 0; entry < FONT_CELLS; ++entry)
    append_masked_cell(marker_picture(entry), 0, 0, out);
  return out;
}

} // namespace sampledata
