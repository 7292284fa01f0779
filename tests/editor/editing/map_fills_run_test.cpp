// "F" and "B" through the running editor: what they fill on the first level, the text line
// they show, the screen they leave, and one undo and redo each.
#include <string>

#include "editor/editing/brush.h"
#include "editor/video/text_line.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "model/map_fill.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

using Map = std::array<uint16_t, MAP_CELLS>;

class MapFillsRunTest : public EditorRunTest {
protected:
  void SetUp() override {
    EditorRunTest::SetUp();
    original_ = level_file("A1.mni");
  }

  // The map with tile 41 in view cells (x1, y1) to (x2, y2) of a view at the top-left corner.
  Map boxed(int x1, int y1, int x2, int y2) const {
    Map map = original_.map;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        map[static_cast<size_t>(y * original_.header.XLENGTH + x)] = TILE_41;
    return map;
  }

  // The screen is the one the editor draws afresh (the text line, its coordinates for the
  // pointer, the view): no outline of a box is left, no hint on the text line; the pointer
  // is shown.
  static void expect_screen_is_fresh() {
    EXPECT_TRUE(platform::mouse_pointer_visible());
    const std::vector<uint8_t> shown = whole_screen();
    const platform::MouseState& mouse = platform::mouse_state();
    PRINTTEXT();
    CURSORPOS.X = -1;
    PRINTCOOR(static_cast<int16_t>(mouse.x), static_cast<int16_t>(mouse.y));
    DRAWLEVEL();
    EXPECT_TRUE(shown == whole_screen()) << "the screen differs from the one drawn afresh";
  }
  static std::vector<uint8_t> whole_screen() {
    std::vector<uint8_t> screen(640 * 480);
    platform::screen_to_indexed(screen.data());
    return screen;
  }

  LevelFile original_;
};

TEST_F(MapFillsRunTest, FillTakesTheRegionUnderThePointerAsOneStroke) {
  // View cell (12, 10): pixel (100, 100).
  const std::string fill =
      std::string(PICK_TILE_41) + "mouse 100 100\n" EVENT_HANDLED "key f\n" EVENT_HANDLED;
  ASSERT_EQ(run(fill), RAN_OUT);
  const Map filled = LEVELDATA;

  // What the fill should have written, from the map as it was.
  LEVELDATA = original_.map;
  Map expected = original_.map;
  TilePattern tile;
  tile.columns = tile.rows = 1;
  tile.cells = {TILE_41};
  const auto writes = fill_region(12, 10, tile);
  ASSERT_GT(writes.size(), 1u) << "fixture: the region is more than one cell";
  for (const CellWrite& write : writes) expected[static_cast<size_t>(write.index)] = write.value;
  EXPECT_EQ(filled, expected);
  EXPECT_EQ(LEVELSAVED, FALSE);
  ASSERT_EQ(run(fill), RAN_OUT);
  expect_view_is_current();

  ASSERT_EQ(run(fill + "key F\n" EVENT_HANDLED "key u\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(LEVELDATA, original_.map) << "one undo takes the fill back whole";
  expect_view_is_current();
  ASSERT_EQ(run(fill + "key u\n" EVENT_HANDLED "key r\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(LEVELDATA, expected);
}

TEST_F(MapFillsRunTest, FillAndBoxWithAnEmptyBrushSayItAndFillNothing) {
  for (const char* key : {"f", "b"}) {
    SCOPED_TRACE(key);
    // Nothing picked yet: the brush is empty at start.
    ASSERT_EQ(run(std::string(EDITOR_STARTED "mouse 100 100\n" EVENT_HANDLED "key ") + key +
                  "\n" EVENT_HANDLED),
              RAN_OUT);
    EXPECT_EQ(text_from(1, 1), "Fill - The Brush Is Empty   Press Any Key");
    EXPECT_EQ(LEVELDATA, original_.map);
    ASSERT_EQ(run(std::string(EDITOR_STARTED "mouse 100 100\n" EVENT_HANDLED "key ") + key +
                  "\n" EVENT_HANDLED "key x\n" EVENT_HANDLED),
              RAN_OUT);
    EXPECT_EQ(text_from(1, 1).substr(0, 14), "Tavix Edit 1.0")
        << "the text line is back after the key";
  }
}

TEST_F(MapFillsRunTest, BoxFillsTheDraggedCellsWhicheverWayAndLeavesAFreshScreen) {
  // Press on view cell (2, 3), let go on cell (5, 1) (pixel rows 16 + 8 * row).
  const struct {
    const char* what;
    const char* press;
    const char* release;
    int x1, y1, x2, y2;
  } cases[] = {
      {"right and down", "mouse 17 41", "mouse 44 60", 2, 3, 5, 5},
      {"left and up", "mouse 44 60", "mouse 17 41", 2, 3, 5, 5},
      {"right and up", "mouse 17 60", "mouse 44 41", 2, 3, 5, 5},
      {"one cell", "mouse 17 41", "mouse 20 44", 2, 3, 2, 3},
      {"onto the text line: the view's top row", "mouse 17 41", "mouse 17 3", 2, 0, 2, 3},
      {"into the view's bottom-right corner", "mouse 620 460", "mouse 639 479", 77, 55, 79, 57},
      {"from the view's left column", "mouse 3 41", "mouse 17 41", 0, 3, 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string box = std::string(PICK_TILE_41) + "key b\n" EVENT_HANDLED + c.press +
                            "\n" EVENT_HANDLED + c.press +
                            " l\n" EVENT_HANDLED "mouse 300 300 l\n" EVENT_HANDLED + c.release +
                            " l\n" EVENT_HANDLED + c.release + "\n" EVENT_HANDLED;
    ASSERT_NE(boxed(c.x1, c.y1, c.x2, c.y2), original_.map) << "fixture";
    ASSERT_EQ(run(box), RAN_OUT);
    EXPECT_EQ(LEVELDATA, boxed(c.x1, c.y1, c.x2, c.y2));
    expect_screen_is_fresh();

    ASSERT_EQ(run(box + "key u\n" EVENT_HANDLED), RAN_OUT);
    EXPECT_EQ(LEVELDATA, original_.map) << "one undo takes the box back whole";
    ASSERT_EQ(run(box + "key u\n" EVENT_HANDLED "key r\n" EVENT_HANDLED), RAN_OUT);
    EXPECT_EQ(LEVELDATA, boxed(c.x1, c.y1, c.x2, c.y2));
  }
}

TEST_F(MapFillsRunTest, BoxOutlineFollowsTheDragFromThePressedCell) {
  // Pressed on view cell (2, 3) and held: the box is that cell; moved on to cell (5, 5), the
  // box covers both corners and the first outline is gone.
  const std::string pointed =
      std::string(PICK_TILE_41) + "key b\n" EVENT_HANDLED "mouse 17 41\n" EVENT_HANDLED;
  const std::string pressed = pointed + "mouse 17 41 l\n" EVENT_HANDLED;
  const struct {
    std::string steps;
    int x1, y1, x2, y2; // the outer outline's pixels
  } cases[] = {
      // The script ends at the first look at the keyboard after the press: the first
      // outline drawn is already the pressed cell's.
      {pointed + "mouse 17 41 l\nwait 1\n", 16, 40, 23, 47},
      {pressed, 16, 40, 23, 47},
      {pressed + "mouse 44 60 l\n" EVENT_HANDLED, 16, 40, 47, 63},
      {pressed + "mouse 44 41 l\n" EVENT_HANDLED, 16, 40, 47, 47}, // along the row only
      {pressed + "mouse 17 60 l\n" EVENT_HANDLED, 16, 40, 23, 63}, // down the column only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x2 << "," << c.y2);
    ASSERT_EQ(run(c.steps), RAN_OUT);
    EXPECT_TRUE(platform::mouse_pointer_visible()) << "the pointer shown while it drags";
    for (int x = c.x1; x <= c.x2; ++x) {
      EXPECT_EQ(platform::screen_pixel(x, c.y1), 5) << x;
      EXPECT_EQ(platform::screen_pixel(x, c.y2), 5) << x;
    }
    for (int y = c.y1; y <= c.y2; ++y) {
      EXPECT_EQ(platform::screen_pixel(c.x1, y), 5) << y;
      EXPECT_EQ(platform::screen_pixel(c.x2, y), 5) << y;
    }
  }
  // The first box's bottom right (its three outlines there) is map again after the move.
  ASSERT_EQ(run(cases[2].steps), RAN_OUT);
  const std::vector<uint8_t> shown = whole_screen();
  DRAWLEVEL();
  const std::vector<uint8_t> fresh = whole_screen();
  for (int y = 45; y <= 47; ++y)
    for (int x = 19; x <= 23; ++x)
      EXPECT_EQ(shown[y * 640 + x], fresh[y * 640 + x]) << x << "," << y;
}

TEST_F(MapFillsRunTest, BoxAsksOnTheTextLineAndCancelsOnEscOrTheRightButton) {
  const std::string asked = std::string(PICK_TILE_41) + "key B\n" EVENT_HANDLED;
  ASSERT_EQ(run(asked), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Box - Drag With Left Button   Esc: Cancel");

  const struct {
    const char* what;
    const char* steps;
  } cases[] = {
      {"Esc before the drag", "key esc\n" EVENT_HANDLED},
      {"right button before the drag",
       "mouse 17 41 r\n" EVENT_HANDLED "mouse 17 41\n" EVENT_HANDLED},
      {"Esc during the drag", "mouse 17 41 l\n" EVENT_HANDLED "mouse 60 80 l\n" EVENT_HANDLED
                              "key esc\n" EVENT_HANDLED "mouse 60 80\n" EVENT_HANDLED},
      {"right button during the drag",
       "mouse 17 41 l\n" EVENT_HANDLED "mouse 60 80 l\n" EVENT_HANDLED
       "mouse 60 80 lr\n" EVENT_HANDLED "mouse 60 80\n" EVENT_HANDLED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(run(asked + c.steps), RAN_OUT);
    EXPECT_EQ(LEVELDATA, original_.map);
    EXPECT_EQ(BUFFER[0], TILE_41) << "the right button made no block copy";
    EXPECT_EQ(level_history.undo_steps(), 0u) << "a cancelled box is no step";
    expect_screen_is_fresh();
  }
}

} // namespace
} // namespace tavix::test_support
