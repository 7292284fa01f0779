/*
 * Checks how BUFFERLEVEL turns a right-button drag into a brush. Scripted mouse readings supply
 * the press, the positions passed and the release; the function reads them itself and fills BUFFER
 * from LEVELDATA at the scrolled view position. The tests compare BUFFER with the layout expected
 * for those map cells, and check that the map and the saved flag stay untouched.
 */
#include "editor/editing/brush.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "model/map_cells.h"
#include "support/brush_contents.h"
#include "support/editor_fixture.h"
#include "support/scripted_mouse.h"

namespace tavix::test_support {
namespace {

class BlockCopyTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    open_map(512, 64);
    // An old brush, so that each case also shows the brush was emptied first.
    store_buffer_block(3, 3, [](int, int) { return uint16_t{8}; });
  }
  // A map whose neighbouring cells, also across row ends, all differ.
  static void open_map(uint16_t width, uint16_t height) {
    LEVEL.XLENGTH = width;
    LEVEL.YLENGTH = height;
    // The values repeat only after 2000 cells, more than the widest row used here (512), so a read
    // that is off by one column or one row shows up.
    for (int i = 0; i < MAP_CELLS; ++i) LEVELDATA[i] = static_cast<uint16_t>(8 * (i % 2000));
  }
  static void copy_block(std::vector<MouseReading> readings) {
    ScriptedMouse mouse(std::move(readings));
    BUFFERLEVEL();
  }
};

TEST_F(BlockCopyTest, TakesTheCellsInsideTheRoundedSelection) {
  struct Case {
    const char* name;
    MouseReading press;
    std::vector<MouseReading> passed;
    MouseReading release;
    int first_view_column, columns, first_view_row, rows;
  };
  // The press rounds down to a cell border and the release rounds up, in both directions. Dragging
  // from x 100 to 130 spans 96 to 136, which is columns 12 to 16; dragging back to 70 spans 72 to
  // 96, columns 9 to 11, without the pressed cell. Releasing at 95 rounds up to 96, so the width
  // is zero and the brush ends up empty.
  const Case cases[] = {
      {"right and down", {100, 100}, {{200, 200}, {131, 126}}, {130, 125}, 12, 5, 10, 4},
      {"release on a multiple of 8", {100, 100}, {}, {130, 120}, 12, 5, 10, 3},
      {"left and up", {100, 100}, {{90, 90}}, {70, 85}, 9, 3, 9, 1},
      {"zero size", {96, 96}, {}, {96, 96}, 0, 0, 0, 0},
      {"one cell to the left", {100, 100}, {}, {95, 130}, 0, 0, 0, 0},
      {"whole view", {0, 16}, {}, {639, 479}, 0, 80, 0, 58},
  };
  LEVELPOSITION.X = 20;
  LEVELPOSITION.Y = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refilled for each case, so that the empty selections must clear an old brush.
    store_buffer_block(3, 3, [](int, int) { return uint16_t{8}; });
    copy_block(right_drag(c.press, c.passed, c.release));
    const auto expected = brush_layout(c.columns, c.rows, [&](int row, int column) {
      return LEVELDATA[(LEVELPOSITION.Y + c.first_view_row + row) * LEVEL.XLENGTH +
                       LEVELPOSITION.X + c.first_view_column + column];
    });
    EXPECT_EQ(BUFFER, expected);
  }
}

TEST_F(BlockCopyTest, ViewCellsBeyondANarrowMapAreTileZeroNotTheNextRow) {
  open_map(64, 512);
  // View columns 62..67, rows 10..11: columns 64..67 lie right of the map.
  copy_block(right_drag({500, 100}, {}, {540, 109}));
  const BrushRows expected = {
      {map_cell_value(62, 10), map_cell_value(63, 10), 0, 0, 0, 0},
      {map_cell_value(62, 11), map_cell_value(63, 11), 0, 0, 0, 0},
  };
  EXPECT_NE(map_cell_value(0, 11), 0) << "fixture: a wrapped read would be visible";
  EXPECT_EQ(brush_rows(), expected);
}

TEST_F(BlockCopyTest, ReadsTheMapOnlyAndShowsActorsAgain) {
  // Starts as FALSE, so that the TRUE expected below can only come from the copy.
  ACTORSON = FALSE;
  LEVELSAVED = TRUE;
  const auto map_before = LEVELDATA;
  copy_block(right_drag({100, 100}, {}, {130, 125}));
  EXPECT_EQ(ACTORSON, TRUE);
  EXPECT_EQ(LEVELSAVED, TRUE);
  EXPECT_EQ(LEVELDATA, map_before);
  EXPECT_FALSE(level_history.step_open()) << "a block copy is no stroke";
}

} // namespace
} // namespace tavix::test_support
