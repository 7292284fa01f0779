#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/base/mouse_interface.h"
#include "editor/library/library_fixture.h"
#include "platform/mouse.h"

namespace tavix {
namespace {

// --- Writing the brush into the file ---

TEST_F(LibraryTest, BrushCellsLandAtTheirOffsetsAndNothingElseChanges) {
  struct Write {
    const char* name;
    int16_t position;
    int column, row; // view cell under the pointer
    int w, h;
    size_t initial;      // bytes of 0xAA before the write
    size_t length;       // after it
    size_t first;        // offset of the brush's top-left cell
    uint8_t fill = 0xAA; // of the bytes before the write
  };
  const Write cases[] = {
      {"one cell at 15 + row 3, column 5", 15, 5, 3, 1, 1, 4000, 4000, 2890},
      {"into an empty file at row 100", 60, 0, 40, 1, 1, 0, 16002, 16000},
      {"three rows from the last view row", 0, 10, 57, 2, 3, 0, (59 * 80 + 12) * 2, 9140},
      {"a row reaching past column 79", 0, 78, 2, 4, 2, 0, (3 * 80 + 80) * 2, 476},
      // A cell that differs from the file in one of its two bytes is still written.
      {"only the low byte differs", 15, 5, 3, 1, 1, 4000, 4000, 2890, 0x10},
      {"only the high byte differs", 15, 5, 3, 1, 1, 4000, 4000, 2890, 0x00},
  };
  for (const Write& c : cases) {
    SCOPED_TRACE(c.name);
    write_file(LIBRARY, std::vector<uint8_t>(c.initial, c.fill));
    LIBRARYPOSITION = c.position;
    brush(c.w, c.h);
    ASSERT_TRUE(library_opens());
    PUTBUFFERLIBRARY(static_cast<int16_t>(px(c.column)), static_cast<int16_t>(py(c.row)));
    close_library();

    std::vector<uint8_t> expected(c.initial, c.fill);
    expected.resize(c.length, 0); // the gap before a cell past the end holds zero bytes
    for (int r = 0; r < c.h; ++r)
      for (int k = 0; k < c.w && c.column + k < 80; ++k) {
        const size_t offset = ((c.position + c.row + r) * 80 + c.column + k) * 2;
        expected[offset] = brush_value(r, k) & 0xFF;
        expected[offset + 1] = brush_value(r, k) >> 8;
      }
    const std::vector<uint8_t> written = read_file(LIBRARY);
    ASSERT_EQ(written.size(), c.length);
    EXPECT_EQ(written[c.first] | written[c.first + 1] << 8, brush_value(0, 0));
    EXPECT_EQ(written, expected);
  }
}

TEST_F(LibraryTest, RowsWrittenBelowTheScreenShowAfterScrolling) {
  CLEARBUFFER();
  store_buffer_block(1, 3, [](int, int) { return LIBRARY_TILE; });
  ASSERT_TRUE(library_opens());
  PUTBUFFERLIBRARY(static_cast<int16_t>(px(10)), static_cast<int16_t>(py(57)));
  EXPECT_EQ(view_colour(10, 57), 4);
  LIBRARYPOSITION = 15;
  DRAWLIBRARY();
  close_library();
  EXPECT_EQ(view_colour(10, 41), 0); // row 56: tile 0
  for (int row = 42; row <= 44; ++row) EXPECT_EQ(view_colour(10, row), 4) << row;
  EXPECT_EQ(view_colour(10, 45), 0);
}

TEST_F(LibraryTest, DrawingTheSheetLeavesTheRestingRegistersAndShowsThePointerAgain) {
  write_file(LIBRARY, cells({LIBRARY_TILE, LIBRARY_TILE}));
  ASSERT_TRUE(library_opens());
  SHOWCURSOR();
  ASSERT_TRUE(platform::mouse_pointer_visible());
  DRAWLIBRARY();
  close_library();
  EXPECT_TRUE(platform::mouse_pointer_visible()) << "hidden while drawing, shown again after";
  EXPECT_EQ(platform::vga_write_mode(), 0);
  EXPECT_EQ(platform::vga_map_mask(), 0x0F);
}

// --- Taking a block into the brush ---

TEST_F(LibraryTest, ABlockIsReadFromTheShownRowsAndIsZeroPastTheEnd) {
  std::vector<uint16_t> values(20 * 80);
  for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<uint16_t>(i + 1);
  write_file(LIBRARY, cells(values));
  const struct {
    int16_t position;
    uint16_t first; // value expected at view cell (2, 1)
  } cases[] = {{15, 16 * 80 + 2 + 1}, {100, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    LIBRARYPOSITION = c.position;
    BUFFER.fill(7);
    ASSERT_TRUE(library_opens());
    {
      ScriptHost host;
      // Press in view cell (2, 1), release inside (4, 2): columns 2-4 of view rows 1-2.
      host.then(px(2), py(1), RIGHT).then(39, py(2), RIGHT).then(39, py(2));
      BUFFERLIBRARY();
    }
    close_library();
    const int w = 3;
    for (int r = 0; r < 2; ++r) {
      for (int k = 0; k < w; ++k) {
        const uint16_t expected = c.first == 0 ? 0 : static_cast<uint16_t>(c.first + r * 80 + k);
        EXPECT_EQ(BUFFER[r * (w + 79) + k], expected) << r << "," << k;
      }
      EXPECT_EQ(BUFFER[r * (w + 79) + w], -1);
    }
    EXPECT_EQ(BUFFER[2 * (w + 79)], -1);
    EXPECT_EQ(ACTORSON, FALSE);
  }
}

// --- The library screen ---

TEST_F(LibraryTest, RowsOffTheSheetReadZeroAndTakeNoWritesWhereverTheyStart) {
  std::vector<uint16_t> stored(33, 0);
  stored[0] = 11;
  stored[1] = 12;
  stored[32] = 55; // where the wrapping row's offset would land
  write_file(LIBRARY, cells(stored));
  ASSERT_TRUE(library_opens());
  // Rows -1 .. 1: the row before the sheet reads 0, the sheet's own rows as stored.
  std::vector<uint16_t> rows(3 * LIBRARY_COLUMNS, 0xDEAD);
  read_library_rows(-1, 3, rows.data());
  EXPECT_EQ(rows[0], 0);
  EXPECT_EQ(rows[LIBRARY_COLUMNS], 11);
  EXPECT_EQ(rows[LIBRARY_COLUMNS + 1], 12);
  EXPECT_EQ(rows[2 * LIBRARY_COLUMNS], 0);
  // A row whose offset passes 4 GiB is off the sheet, not row 0 again.
  const int32_t wrapping_row = 26843546; // (row * 80) * 2 is just over 2^32
  std::string reason;
  EXPECT_TRUE(write_library_block({{wrapping_row, 0, 99}}, reason)) << reason;
  EXPECT_EQ(read_library_cell(wrapping_row, 0), 0);
  read_library_rows(wrapping_row - 1, 2, rows.data());
  EXPECT_EQ(rows[LIBRARY_COLUMNS], 0);
  EXPECT_EQ(read_library_cell(0, 0), 11);
  EXPECT_EQ(read_library_cell(0, 32), 55);
  close_library();
  EXPECT_EQ(read_file(LIBRARY), cells(stored));
}

TEST_F(LibraryTest, ArrowsScrollByFifteenRowsWithinTheShownRange) {
  const struct {
    int16_t start;
    uint8_t scan;
    int presses;
    int16_t expected;
  } cases[] = {
      {0, platform::SCAN_DOWN, 130, 1941},
      {10, platform::SCAN_UP, 1, 0},
      {20, platform::SCAN_UP, 1, 5},
      {1930, platform::SCAN_DOWN, 1, 1941},
      {0, 'p', 2, 30}, // the scan code is upper-cased too
  };
  library_of(1, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    LIBRARYPOSITION = c.start;
    for (int i = 0; i < c.presses; ++i) platform::keyboard_push(0, c.scan);
    platform::keyboard_push(27);
    ScriptHost host;
    SELECTLIBRARY();
    EXPECT_EQ(LIBRARYPOSITION, c.expected);
    EXPECT_FALSE(platform::file_is_open());
  }
}

// Each scroll shows the rows it moved to at once. Beside the narrow level the library is still
// on screen after Esc: rows 0-14 of this library are one colour, the rows below are tile 0.
TEST_F(LibraryTest, ScrollingRedrawsTheShownRows) {
  write_file(LIBRARY, cells(std::vector<uint16_t>(15 * 80, LIBRARY_TILE)));
  const struct {
    int16_t start;
    uint8_t scan;
    int top_colour; // view row 0 after the scroll
  } cases[] = {{15, platform::SCAN_UP, 4}, {0, platform::SCAN_DOWN, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    LIBRARYPOSITION = c.start;
    platform::keyboard_push(0, c.scan);
    platform::keyboard_push(27);
    ScriptHost host;
    SELECTLIBRARY();
    for (int column : {64, 79}) {
      EXPECT_EQ(view_colour(column, 0), c.top_colour) << column;
      EXPECT_EQ(view_colour(column, 14), c.top_colour) << column;
      EXPECT_EQ(view_colour(column, 15), 0) << column;
    }
  }
}

TEST_F(LibraryTest, EscOverANarrowLevelLeavesTheLibraryBeyondItsColumns) {
  std::vector<uint16_t> values(1999 * 80, 0);
  values[1941 * 80 + 70] = LIBRARY_TILE; // top shown row
  values[1998 * 80 + 70] = LIBRARY_TILE; // bottom shown row
  write_file(LIBRARY, cells(values));
  LIBRARYPOSITION = 1941;
  platform::keyboard_push(27);
  ScriptHost host;
  std::string heading;
  host.on_poll = [&](platform::PollSource source) {
    if (source == platform::PollSource::KEYBOARD_READ && heading.empty()) heading = text_row(1);
  };
  SELECTLIBRARY();
  EXPECT_EQ(heading.substr(0, 8), "LIBRARY ");
  EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit");
  EXPECT_EQ(view_colour(10, 0), 2); // the level
  EXPECT_EQ(view_colour(63, 57), 2);
  EXPECT_EQ(view_colour(70, 0), 4); // the library, still showing
  EXPECT_EQ(view_colour(70, 57), 4);
  EXPECT_EQ(view_colour(71, 0), 0);
  EXPECT_EQ(read_file(LIBRARY), cells(values));
}

TEST_F(LibraryTest, AMissingLibraryIsCreatedEmpty) {
  solid_tile(0, 6);
  platform::keyboard_push(27);
  ScriptHost host;
  SELECTLIBRARY();
  ASSERT_TRUE(file_exists(LIBRARY));
  EXPECT_TRUE(read_file(LIBRARY).empty());
  EXPECT_EQ(view_colour(79, 30), 6); // drawn as tile 0
}

TEST_F(LibraryTest, AZeroSizeDragEmptiesTheBrushAndClearsBackToTheLevel) {
  library_of(58, LIBRARY_TILE);
  brush(2, 2);
  ScriptHost host;
  // The loop's reading sees the right button; the drag's press and release are on one corner.
  host.then(80, 80, RIGHT).then(80, 80, RIGHT).then(80, 80);
  SELECTLIBRARY();
  for (int32_t entry : BUFFER) ASSERT_EQ(entry, -1);
  EXPECT_FALSE(platform::file_is_open());
  EXPECT_EQ(view_colour(10, 10), 2);
  EXPECT_EQ(view_colour(70, 10), 0); // the screen was cleared before the level came back
  EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit");
}

TEST_F(LibraryTest, LeftButtonWritesTheBrushThenRightTakesABlockAndLeaves) {
  library_of(2, 0);
  CLEARBUFFER();
  store_buffer_block(1, 1, [](int, int) { return LIBRARY_TILE; });
  ScriptHost host;
  // Both buttons in one reading: the write comes first, so the block taken holds it.
  host.then(px(4), py(1), LEFT | RIGHT).then(px(4), py(1), RIGHT).then(39, py(1));
  SELECTLIBRARY();
  const std::vector<uint8_t> bytes = read_file(LIBRARY);
  ASSERT_EQ(bytes.size(), 320u);
  EXPECT_EQ(bytes[(80 + 4) * 2], LIBRARY_TILE & 0xFF);
  EXPECT_EQ(BUFFER[0], LIBRARY_TILE);
  EXPECT_EQ(BUFFER[1], -1);
}

// --- An unusable library file ---

TEST_F(LibraryTest, ALibraryThatCannotBeOpenedIsReportedAndEditingGoesOn) {
  std::filesystem::create_directory(dir() / LIBRARY); // no file can be made under that name
  // A file left open before (the library's own, opened when the screen came up): the failed
  // open leaves no file open, so nothing is read from the old one.
  write_file("OTHER.BIN", {1, 2, 3});
  ASSERT_TRUE(platform::file_open_existing("OTHER.BIN"));
  brush(1, 1);
  const auto brush = BUFFER;
  ScriptHost host;
  std::vector<std::string> shown;
  answer_key_waits(host, shown);
  testing::internal::CaptureStderr();
  SELECTLIBRARY();
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("Library Not Available - Press Any Key", 0), 0u) << shown[0];
  // Why, on stderr, for the user to mend.
  const std::string told = "cannot open the library " + (dir() / LIBRARY).string() + ": ";
  ASSERT_NE(err.find(told), std::string::npos) << err;
  EXPECT_GT(err.size(), err.find(told) + told.size() + 1) << "a reason after the name: " << err;
  EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit");
  EXPECT_EQ(BUFFER, brush);
  EXPECT_FALSE(platform::file_is_open());
}

} // namespace
} // namespace tavix
