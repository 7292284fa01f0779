// Text on the 80 x 30 grid: the cursor, printing, line ends, tab zones, scrolling, clearing.
#include <algorithm>

#include "platform/screen.h"
#include "platform/screen_painting.h"
#include "platform/vga.h"

namespace platform {

namespace {

constexpr uint32_t TEXT_ROW_BYTES = TEXT_CELL_HEIGHT * SCREEN_ROW_BYTES;

int cursor_row = 1;
int cursor_column = 1;

void scroll_up_one_text_row() {
  vga_planes_move(0, TEXT_ROW_BYTES, VGA_VISIBLE_BYTES - TEXT_ROW_BYTES);
  vga_planes_fill(VGA_VISIBLE_BYTES - TEXT_ROW_BYTES, TEXT_ROW_BYTES, 0);
}

void advance_row() {
  cursor_column = 1;
  if (cursor_row < TEXT_ROWS) {
    ++cursor_row;
  } else {
    scroll_up_one_text_row();
  }
}

// Paints at the cursor and moves on; past column 80 the cursor goes to the next row at once.
void put_character(unsigned char character) {
  paint_text_cell(cursor_row, cursor_column, character);
  if (cursor_column < TEXT_COLUMNS) {
    ++cursor_column;
  } else {
    advance_row();
  }
}

} // namespace

void screen_clear() {
  vga_planes_fill(0, VGA_VISIBLE_BYTES, 0);
  text_locate(1, 1);
  screen_leave_registers();
}

void text_locate(int row, int column) {
  cursor_row = std::clamp(row, 1, TEXT_ROWS);
  cursor_column = std::clamp(column, 1, TEXT_COLUMNS);
}

int text_row() { return cursor_row; }
int text_column() { return cursor_column; }

void text_print(std::string_view text) {
  for (const char character : text) put_character(static_cast<unsigned char>(character));
  screen_leave_registers();
}

void text_newline() {
  advance_row();
  screen_leave_registers();
}

void text_print_line(std::string_view text) {
  text_print(text);
  text_newline();
}

// Blanks up to the next zone start, as printing the separating blanks would; from the last
// zone that means the start of the next row.
void text_tab() {
  const int next_zone = ((cursor_column - 1) / TAB_ZONE + 1) * TAB_ZONE + 1;
  if (next_zone > TEXT_COLUMNS) {
    while (cursor_column != 1) put_character(' ');
  } else {
    while (cursor_column < next_zone) put_character(' ');
  }
  screen_leave_registers();
}

} // namespace platform
