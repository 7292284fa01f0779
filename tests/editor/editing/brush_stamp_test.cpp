#include "editor/editing/brush.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {
namespace {

// Brush cell (row, column) of every test brush; never the end-of-row marker, never 0.
uint16_t brush_value(int row, int column) {
  return static_cast<uint16_t>(8 * (100 * row + column + 1));
}

class BrushStampTest : public EditorTest {
protected:
  static void open_map(uint16_t width, uint16_t height) {
    LEVEL.XLENGTH = width;
    LEVEL.YLENGTH = height;
    LEVELDATA.fill(0);
  }
  static void make_brush(int columns, int rows) {
    CLEARBUFFER();
    store_buffer_block(columns, rows, brush_value);
  }
};

TEST_F(BrushStampTest, WritesTheBrushAtTheCursorCellAndDropsCellsOutsideTheMap) {
  struct Case {
    const char* name;
    uint16_t width, height;
    int16_t view_x, view_y; // LEVELPOSITION
    int16_t x, y;           // pointer in screen pixels
    int brush_columns, brush_rows;
    // The map cells written, as a rectangle of columns and rows.
    int first_column, last_column, first_row, last_row;
  };
  const Case cases[] = {
      {"one cell", 512, 64, 0, 0, 100, 100, 1, 1, 12, 12, 10, 10},
      {"the map's first cell", 512, 64, 0, 0, 0, 16, 2, 2, 0, 1, 0, 1},
      {"right of the view is written too", 512, 64, 0, 0, 603, 21, 10, 2, 75, 84, 0, 1},
      {"scrolled view", 512, 64, 40, 5, 7, 16, 2, 2, 40, 41, 5, 6},
      {"past a narrow map's right edge", 64, 512, 0, 0, 480, 16, 10, 2, 60, 63, 0, 1},
      // Map row 63 is the last; its cell 511 (index 32767) has no storage.
      {"past the last map cell", 512, 64, 432, 6, 616, 472, 4, 3, 509, 510, 63, 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_map(c.width, c.height);
    LEVELPOSITION.X = c.view_x;
    LEVELPOSITION.Y = c.view_y;
    make_brush(c.brush_columns, c.brush_rows);
    const int16_t x = c.x, y = c.y;
    PUTBUFFER(x, y);

    std::array<uint16_t, MAP_CELLS> expected{};
    for (int row = c.first_row; row <= c.last_row; ++row)
      for (int column = c.first_column; column <= c.last_column; ++column)
        expected[row * c.width + column] = brush_value(row - c.first_row, column - c.first_column);
    EXPECT_EQ(LEVELDATA, expected);
  }
}

TEST_F(BrushStampTest, MarksTheLevelUnsavedAndKeepsWhatItChangedForUndo) {
  open_map(512, 64);
  LEVELDATA[5] = 16000;
  const auto before = LEVELDATA;
  LEVELSAVED = TRUE;
  make_brush(3, 2);
  PUTBUFFER(0, 16);
  EXPECT_EQ(LEVELSAVED, FALSE);
  EXPECT_NE(LEVELDATA, before);
  ASSERT_TRUE(level_history.undo(open_level()));
  EXPECT_EQ(LEVELDATA, before);
}

// Nothing to take back, and nothing unsaved: an empty brush, or the same tiles again.
TEST_F(BrushStampTest, StampThatChangesNoCellLeavesNothingToUndo) {
  open_map(512, 64);
  make_brush(2, 2);
  PUTBUFFER(0, 16);
  level_history.end_step(open_level());
  for (const bool empty_brush : {true, false}) {
    SCOPED_TRACE(empty_brush ? "empty brush" : "same tiles again");
    if (empty_brush) CLEARBUFFER();
    LEVELSAVED = TRUE;
    const auto before = LEVELDATA;
    PUTBUFFER(0, 16);
    level_history.end_step(open_level());
    EXPECT_EQ(LEVELDATA, before);
    EXPECT_EQ(LEVELSAVED, TRUE);
    EXPECT_EQ(level_history.undo_steps(), 1u) << "only the first stamp changed the map";
  }
}

// The main loop stamps on every pass of a held button and ends the stroke when it is up:
// a click or a drag is taken back whole by one undo.
TEST_F(BrushStampTest, HeldStrokeIsTakenBackWholeByOneUndo) {
  open_map(512, 64);
  LEVELDATA[3] = 24;
  const auto before_all = LEVELDATA;
  make_brush(1, 1);
  PUTBUFFER(0, 16); // an earlier, finished stroke
  level_history.end_step(open_level());
  const auto before_stroke = LEVELDATA;

  for (int16_t x : {100, 100, 108, 116, 116}) PUTBUFFER(x, 100);
  level_history.end_step(open_level());
  EXPECT_EQ(LEVELDATA[10 * 512 + 12], brush_value(0, 0));
  EXPECT_EQ(LEVELDATA[10 * 512 + 14], brush_value(0, 0));

  ASSERT_TRUE(level_history.undo(open_level()));
  EXPECT_EQ(LEVELDATA, before_stroke);
  ASSERT_TRUE(level_history.undo(open_level()));
  EXPECT_EQ(LEVELDATA, before_all);
  EXPECT_FALSE(level_history.undo(open_level()));
}

} // namespace
} // namespace tavix::test_support
