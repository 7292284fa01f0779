// The brush, stroke undo and block copy driven through the running editor's main loop.
#include "model/globals.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

// A click held still for many passes on view cell (12, 10), then dragged over cells 13 and 14.
constexpr const char* HELD_STROKE =
    "mouse 100 100 l\n"
    "wait 10\n"
    "mouse 108 100 l\n"
    "wait 5\n"
    "mouse 116 100 l\n"
    "wait 5\n"
    "mouse 116 100\n"
    "wait 5\n";

class EditingSessionTest : public EditorRunTest {
protected:
  // Read from the file, not from LEVELDATA. These tests never save, so it gives the map as it was
  // before any edit.
  std::array<uint16_t, MAP_CELLS> first_level_map() const { return level_file("A1.mni").map; }
};

// Pixel y 100 is view row (100 - 16) / 8 = 10, and x 100, 108 and 116 are columns 12, 13 and 14.
TEST_F(EditingSessionTest, HeldStrokeStampsEveryCellItPasses) {
  const LevelFile original = level_file("A1.mni");
  // If a cell already held tile 41, the check after the run would pass without a stamp.
  for (int column : {12, 13, 14})
    ASSERT_NE(original.map[10 * original.header.XLENGTH + column], TILE_41) << "fixture";
  EXPECT_EQ(run(std::string(PICK_TILE_41) + HELD_STROKE), RAN_OUT);
  const int width = LEVEL.XLENGTH;
  for (int column : {12, 13, 14}) EXPECT_EQ(LEVELDATA[10 * width + column], TILE_41) << column;
  EXPECT_EQ(LEVELSAVED, FALSE);
}

TEST_F(EditingSessionTest, OneUndoTakesBackTheWholeHeldStroke) {
  EXPECT_EQ(run(std::string(PICK_TILE_41) + HELD_STROKE + "key u\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(LEVELDATA, first_level_map());
}

// Press (100, 100) and release (130, 125) lie in columns 12 to 16 and rows 10 to 13, so the brush
// is 5 cells by 4.
TEST_F(EditingSessionTest, RightDragCopiesTheBlockAndShowsActorsAgain) {
  EXPECT_EQ(run(EDITOR_STARTED
                "key a\n" EVENT_HANDLED
                "mouse 100 100 r\nwait 3\nmouse 130 125 r\nwait 3\nmouse 130 125\n" EVENT_HANDLED
                "dump d.json\n"),
            RAN_OUT);
  const auto map = first_level_map();
  const int width = LEVEL.XLENGTH;
  // Builds the same nested-list text as the dump, because the comparison is on the exact string,
  // separators included.
  std::string rows = "[";
  for (int row = 10; row <= 13; ++row) {
    rows += row > 10 ? ", [" : "[";
    for (int column = 12; column <= 16; ++column)
      rows += (column > 12 ? ", " : "") + std::to_string(map[row * width + column]);
    rows += "]";
  }
  rows += "]";
  EXPECT_EQ(dump_field("d.json", "brush"), rows);
  EXPECT_EQ(dump_field("d.json", "actorson"), "true");
}

} // namespace
} // namespace tavix::test_support
