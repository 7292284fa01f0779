// Text services: where characters land, how the cursor moves, scrolling, tab zones,
// line input, and the adapter state they leave.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "counting_host.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/vga.h"
#include "support/editor_fixture.h"

namespace {

using namespace platform;

class ScreenTextTest : public tavix::test_support::EditorTest {
protected:
  // Fills a whole text cell with colour 4 so that painting over it shows.
  static void stain_cell(int row, int column) {
    for (int y = 0; y < 16; ++y)
      vga_plane_poke(2, uint32_t(((row - 1) * 16 + y) * 80 + column - 1), 0xFF);
  }
};

// Printable ASCII has a glyph each, the control codes none; the upper half is code page 437's
// where the console font has the character (tests/platform/code_page_437_test.cpp).
TEST_F(ScreenTextTest, FontHasDistinctGlyphsForPrintableAsciiAndNoneForControlCodes) {
  std::set<std::string> seen;
  for (int code = 33; code <= 126; ++code) {
    const uint8_t* glyph = font_glyph(static_cast<unsigned char>(code));
    const std::string rows(glyph, glyph + 16);
    EXPECT_NE(rows, std::string(16, '\0')) << code;
    EXPECT_TRUE(seen.insert(rows).second) << "glyph of " << char(code) << " repeats";
  }
  for (int code : {0, 10, 31, 32, 127, 255}) // 255 is the no-break space
    EXPECT_EQ(std::string(font_glyph(uint8_t(code)), font_glyph(uint8_t(code)) + 16),
              std::string(16, '\0'));
}

TEST_F(ScreenTextTest, TextLandsInItsCellInTheTextColourAndPaintsTheCellWhole) {
  stain_cell(3, 10);
  text_locate(3, 10);
  text_print("Hi");
  // The string counts from 0, so column 10 is index 9.
  EXPECT_EQ(text_row(3).substr(9, 2), "Hi");
  EXPECT_EQ(text_column(), 12);
  // Every pixel of the cell is the glyph's colour or black: the stain is gone.
  std::set<int> colours;
  // Row 3 covers pixel rows 32 to 47, and column 10 covers pixels 72 to 79.
  for (int y = 32; y < 48; ++y)
    for (int x = 72; x < 80; ++x) colours.insert(pixel(x, y));
  EXPECT_EQ(colours, (std::set<int>{0, TEXT_COLOUR}));
  // The glyph's rows are where the font puts them.
  const uint8_t* glyph = font_glyph('H');
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(pixel(72 + x, 32 + y), ((glyph[y] >> (7 - x)) & 1) ? TEXT_COLOUR : 0);
}

// The text a script's state dump reports: a glyph shown in one colour is its character.
TEST_F(ScreenTextTest, ACellReadsAsItsCharacterOnlyWhenItShowsAGlyphInOneColour) {
  text_locate(2, 5);
  text_print("Ab");
  EXPECT_EQ(screen_text_at(2, 5), 'A');
  EXPECT_EQ(screen_text_at(2, 7), ' ');
  vga_plane_poke(0, uint32_t((16 + 15) * 80 + 4), 0x01); // one pixel of A's cell in another colour
  EXPECT_EQ(screen_text_at(2, 5), '~');
  stain_cell(2, 6); // one colour, but no glyph's shape
  EXPECT_EQ(screen_text_at(2, 6), '~');
  // A's very shape, one of its pixels a colour of its own.
  text_locate(3, 5);
  text_print("A");
  const uint8_t* glyph = font_glyph('A');
  int lit = 0;
  while (glyph[lit] == 0) ++lit;
  uint8_t pixel = 0x80;
  while ((glyph[lit] & pixel) == 0) pixel >>= 1;
  vga_plane_poke(3, uint32_t((32 + lit) * 80 + 4), uint8_t(glyph[lit] & ~pixel)); // 15 -> 7
  EXPECT_EQ(screen_text_at(3, 5), '~');
  vga_plane_poke(0, uint32_t(32 * 80 + 9), 0x80); // a blank cell's top left pixel
  EXPECT_EQ(screen_text_at(3, 10), '~');
}

TEST_F(ScreenTextTest, ABlankErasesACell) {
  stain_cell(1, 1);
  text_locate(1, 1);
  text_print(" ");
  EXPECT_EQ(text_at(1, 1), ' ');
}

TEST_F(ScreenTextTest, LineEndsAndWrappingMoveTheCursorToTheNextRow) {
  text_locate(5, 78);
  // Columns 78 to 80 take abc; d goes to column 1 of row 6 and leaves the cursor in column 2.
  text_print("abcd");
  EXPECT_EQ(text_row(5).substr(77), "abc");
  EXPECT_EQ(text_row(6).substr(0, 2), "d ");
  EXPECT_EQ(platform::text_row(), 6);
  EXPECT_EQ(text_column(), 2);
  text_print_line("e");
  EXPECT_EQ(platform::text_row(), 7);
  EXPECT_EQ(text_column(), 1);
}

TEST_F(ScreenTextTest, PastTheLastRowTheScreenScrollsUpOneTextRow) {
  text_locate(1, 1);
  text_print("top");
  text_locate(2, 1);
  text_print("second");
  // The memory past the screen holds the tiles: a scroll leaves it as it was.
  for (uint32_t offset = VGA_VISIBLE_BYTES; offset < VGA_WINDOW_BYTES; ++offset)
    vga_planes_poke(offset, offset * 2654435761u);
  const std::vector<uint8_t> past_before =
      vga_plane_bytes(2, VGA_VISIBLE_BYTES, VGA_WINDOW_BYTES - VGA_VISIBLE_BYTES);
  text_locate(30, 1);
  text_print("bottom");
  text_newline();
  EXPECT_TRUE(vga_plane_bytes(2, VGA_VISIBLE_BYTES, VGA_WINDOW_BYTES - VGA_VISIBLE_BYTES) ==
              past_before);
  EXPECT_EQ(platform::text_row(), 30);
  EXPECT_EQ(text_column(), 1);
  EXPECT_EQ(text_row(1).substr(0, 7), "second ");
  EXPECT_EQ(text_row(29).substr(0, 7), "bottom ");
  EXPECT_EQ(text_row(30), std::string(80, ' '));
}

TEST_F(ScreenTextTest, TabMovesToTheNextFourteenColumnZone) {
  struct Case {
    int from, row_after, column_after;
  };
  // Zones start at columns 1, 15, 29, 43, 57 and 71. From 71 the next would be 85, past column 80,
  // so the cursor goes to column 1 of the next row.
  const Case cases[] = {{1, 4, 15}, {14, 4, 15}, {15, 4, 29}, {60, 4, 71}, {71, 5, 1}, {80, 5, 1}};
  for (const Case& c : cases) {
    text_locate(4, c.from);
    text_tab();
    EXPECT_EQ(platform::text_row(), c.row_after) << c.from;
    EXPECT_EQ(text_column(), c.column_after) << c.from;
  }
  // Column 5 lies in the gap the tab will cross, so the stain shows whether the tab paints or only
  // moves the cursor.
  stain_cell(8, 5);
  text_locate(8, 1);
  text_print("A");
  text_tab();
  text_print("B");
  EXPECT_EQ(text_row(8).substr(0, 16), "A             B "); // the gap is blanked
}

TEST_F(ScreenTextTest, ClearBlanksTheScreenAndHomesTheCursor) {
  text_locate(10, 10);
  text_print("x");
  // The border puts pixels in the outermost rows and columns, so the clear has to wipe graphics as
  // well as text.
  draw_rectangle(0, 0, 639, 479, 9);
  screen_clear();
  for (int row = 1; row <= TEXT_ROWS; ++row) EXPECT_EQ(text_row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(platform::text_row(), 1);
  EXPECT_EQ(text_column(), 1);
}

TEST_F(ScreenTextTest, ServicesLeaveWriteModeZeroFullBitMaskAndAllPlanes) {
  const auto disturb = [] {
    port_out(GRAPHICS_INDEX_PORT, GRAPHICS_MODE);
    port_out(GRAPHICS_DATA_PORT, 1);
    port_out(GRAPHICS_INDEX_PORT, GRAPHICS_BIT_MASK);
    port_out(GRAPHICS_DATA_PORT, 0x0F);
    port_out(SEQUENCER_INDEX_PORT, SEQUENCER_MAP_MASK);
    port_out(SEQUENCER_DATA_PORT, 0x04);
  };
  const auto expect_rest = [](const char* service) {
    EXPECT_EQ(vga_write_mode(), 0) << service;
    EXPECT_EQ(vga_bit_mask(), 0xFF) << service;
    EXPECT_EQ(vga_map_mask(), 0x0F) << service;
  };
  disturb();
  text_print("x");
  expect_rest("print");
  disturb();
  text_newline();
  expect_rest("newline");
  disturb();
  text_tab();
  expect_rest("tab");
  disturb();
  screen_clear();
  expect_rest("clear");
  disturb();
  draw_rectangle(1, 1, 5, 5, 3);
  expect_rest("rectangle");
  disturb();
  keyboard_push('\r');
  text_input(false);
  expect_rest("input");
}

class LineInputTest : public ScreenTextTest {
protected:
  void SetUp() override {
    ScreenTextTest::SetUp();
    set_host(&host);
  }
  void type(const std::string& keys) {
    // Only queues the keys; text_input takes them later, so a test must type before it calls.
    for (char key : keys) keyboard_push(uint8_t(key));
  }
  tavix::test_support::CountingHost host;
};

// With no host to bring keys, a line that the waiting keys do not end can never end: the run
// ends with its own status rather than hanging, after taking the keys there were.
TEST_F(LineInputTest, WithNoHostAndNoEnterTheRunEndsInsteadOfHanging) {
  set_host(nullptr);
  type("12");
  try {
    text_input(false);
    FAIL() << "returned without Enter";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, END_STATUS_NO_INPUT);
  }
  EXPECT_EQ(keyboard_pending(), 0u);
  type("3\r");
  EXPECT_EQ(text_input(false), "3"); // keys there are still taken without a host
}

TEST_F(LineInputTest, EchoesBackspaceEditsAndEnterEnds) {
  text_locate(1, 1);
  text_print("Level");
  type("12x\b3\r");
  EXPECT_EQ(text_input(true), "123");
  EXPECT_EQ(text_row(1).substr(0, 12), "Level? 123  ");
  EXPECT_EQ(platform::text_row(), 2);
  EXPECT_EQ(text_column(), 1);
  EXPECT_EQ(host.polls[PollSource::LINE_INPUT_READ], 6);
}

TEST_F(LineInputTest, WithoutQuestionMarkAndStayingOnTheRow) {
  text_locate(1, 1);
  text_print("Name:");
  type("ab\r");
  // The second argument keeps the cursor on the row after Enter: five characters of prompt and two
  // typed leave it in column 8.
  EXPECT_EQ(text_input(false, true), "ab");
  EXPECT_EQ(text_row(1).substr(0, 8), "Name:ab ");
  EXPECT_EQ(platform::text_row(), 1);
  EXPECT_EQ(text_column(), 8);
}

TEST_F(LineInputTest, TakesEveryPrintableCharacterFromSpaceToTilde) {
  text_locate(1, 1);
  type(" !}~\x7f\r");
  EXPECT_EQ(text_input(false, true), " !}~");
  EXPECT_EQ(text_row(1).substr(0, 5), " !}~ ");
}

TEST_F(LineInputTest, BackspaceNeverErasesThePromptAndOtherKeysAreIgnored) {
  text_locate(1, 1);
  text_print("Go");
  keyboard_push(0, SCAN_LEFT);
  type(
      "\b\b\x1b"
      "7\r");
  EXPECT_EQ(text_input(true), "7");
  EXPECT_EQ(text_row(1).substr(0, 6), "Go? 7 ");
}

TEST_F(LineInputTest, EmptyPollsAreWaitedThrough) {
  host.on_poll = [](int poll_number) {
    if (poll_number == 3) keyboard_push('5');
    if (poll_number == 5) keyboard_push('\r');
  };
  EXPECT_EQ(text_input(false), "5");
  EXPECT_EQ(host.polls[PollSource::LINE_INPUT_READ], 5);
}

TEST_F(LineInputTest, BackspaceAfterAWrapReturnsToTheRowAbove) {
  text_locate(3, 79);
  // The letters fill columns 79 and 80 and then column 1 of row 4; the two backspaces remove c
  // there and b back on row 3, leaving the cursor in column 80.
  type("abc\b\b\r");
  EXPECT_EQ(text_input(false, true), "a");
  EXPECT_EQ(text_row(3).substr(78), "a ");
  EXPECT_EQ(platform::text_row(), 3);
  EXPECT_EQ(text_column(), 80);

  text_locate(1, 80); // the same from the second row back to the first
  type("ab\b\b\r");
  EXPECT_EQ(text_input(false, true), "");
  EXPECT_EQ(text_row(1)[79], ' ');
  EXPECT_EQ(platform::text_row(), 1);
  EXPECT_EQ(text_column(), 80);
}

TEST_F(LineInputTest, ALineHoldsAtMost255Characters) {
  text_locate(1, 1);
  // Of the 301 characters before Enter the last 46 are dropped, the 8 among them, and Enter still
  // ends the full line.
  type(std::string(300, '7') + "8\r");
  EXPECT_EQ(text_input(false), std::string(255, '7')) << "the rest is not taken, as under DOS";
}

} // namespace
