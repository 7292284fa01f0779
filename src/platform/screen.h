#pragma once
// Screen services over the VGA: clear, text on the 80 x 30 grid of 8 x 16 cells,
// line input with echo, rectangle outlines; and conversion of the planar screen
// to pixels for the hosts. Every service leaves write mode 0, Bit Mask FFh, Map Mask 0Fh.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr int TEXT_COLUMNS = 80;
constexpr int TEXT_ROWS = 30;
constexpr int TEXT_CELL_WIDTH = 8;
constexpr int TEXT_CELL_HEIGHT = 16;
constexpr int TAB_ZONE = 14;
constexpr uint8_t TEXT_COLOUR = 15; // light foreground, on black

// Default 16-colour palette as 0xRRGGBB.
constexpr std::array<uint32_t, 16> DEFAULT_PALETTE = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Clears the visible screen to colour 0 and puts the text cursor at row 1, column 1.
void screen_clear();

// Text cursor, rows 1..30 and columns 1..80 (a position outside is held at the nearest edge).
void text_locate(int row, int column);
int text_row();
int text_column();

// Prints at the cursor and advances it; each character cell is painted whole
// (glyph in TEXT_COLOUR, the rest black). Past column 80 the text wraps to the next row;
// past row 30 the screen scrolls up one text row.
void text_print(std::string_view text);
// Moves the cursor to column 1 of the next row.
void text_newline();
// text_print then text_newline.
void text_print_line(std::string_view text = {});
// Moves the cursor to the start of the next 14-column zone (columns 1, 15, 29, ...), blanking
// the cells it passes as printed separating blanks would; from the last zone, to the next row.
void text_tab();

// Reads a line at the cursor with echo: printable characters are added, Backspace removes
// the last one, Enter ends. With question_mark, "? " is printed first. After Enter the cursor
// moves to column 1 of the next row, unless stay_on_row is set (then it stays where the
// echo ended). Each character read is one keyboard poll. Extended keys and other control
// characters are ignored; a line holds at most 255 characters, as under DOS. With no host
// and no key waiting the program ends (END_STATUS_NO_INPUT) instead of waiting for ever.
std::string text_input(bool question_mark, bool stay_on_row = false);
// Moves the cursor back over the last echoed character (to the end of the row above from
// column 1) and blanks that cell, as Backspace does in a line input.
void text_erase_previous_cell();

// Rectangle outline between two pixel corners (any order) in a colour, clipped to the screen.
void draw_rectangle(int x1, int y1, int x2, int y2, uint8_t colour);

// The 16 pixel rows of the glyph for a character (bit 7 = leftmost pixel).
const uint8_t* font_glyph(unsigned char character);

// Colour index 0..15 of one screen pixel, read from the planes.
uint8_t screen_pixel(int x, int y);
// What one 8 x 16 text cell (row, column from 1) shows: the character whose glyph it shows in
// one colour on black, ' ' for an all-black cell, '~' for anything else.
char screen_text_at(int row, int column);
// All 640 x 480 colour indices, row by row.
void screen_to_indexed(uint8_t* out);
// All 640 x 480 pixels as 0x00RRGGBB in the default palette, row by row.
void screen_to_rgb(uint32_t* out);

// Pixel rows first..end - 1; empty when first == end.
struct ScreenRows {
  int first = 0;
  int end = 0;
  bool empty() const { return first >= end; }
};

// A host's copy of the screen as screen_to_rgb gives it, kept up to date row by row: refresh()
// converts only the rows whose plane bytes differ from those it converted last (all rows the
// first time), so a host that presents a changed screen pays for what changed.
class RgbScreen {
public:
  RgbScreen();
  // Brings the pixels up to date; the rows it converted lie within the range returned.
  ScreenRows refresh();
  const uint32_t* pixels() const { return pixels_.data(); }

private:
  std::vector<uint32_t> pixels_;
  std::vector<uint32_t> shown_; // the video words the pixels were converted from
  bool converted_once_ = false;
};

} // namespace platform
