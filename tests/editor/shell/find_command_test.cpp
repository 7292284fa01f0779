// "G" through the running editor on the first level: the view and the pointer go to each
// use in turn and wrap, the overview marks them all, and replies that find nothing say so.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/video/level_overview.h"
#include "model/globals.h"
#include "model/map_cells.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

class FindCommandTest : public EditorRunTest {
protected:
  void SetUp() override {
    EditorRunTest::SetUp();
    const LevelFile original = level_file("A1.mni");
    for (int tile = 1; tile < SOLID_TILES && unused_tile_ < 0; ++tile)
      if (std::find(original.map.begin(), original.map.end(), solid_tile_value(tile)) ==
          original.map.end())
        unused_tile_ = tile;
    ASSERT_GE(unused_tile_, 0) << "fixture: a tile never used";
    ASSERT_EQ(std::count(original.map.begin(), original.map.end(), TILE_41), 0)
        << "fixture: tile 41 unused";
  }

  // Where the view and the pointer go for a match: its cell as near the middle as the
  // map's edges allow, the pointer on the cell's top-left pixel.
  static void expect_shown(const MapMatch& match) {
    SCOPED_TRACE(testing::Message() << "match " << match.column << "," << match.row);
    EXPECT_EQ(LEVELPOSITION.X, std::clamp(match.column - 40, 0, LEVEL.XLENGTH - 80));
    EXPECT_EQ(LEVELPOSITION.Y, std::clamp(match.row - 29, 0, LEVEL.YLENGTH - 58));
    EXPECT_EQ(platform::mouse_state().x, (match.column - LEVELPOSITION.X) * 8);
    EXPECT_EQ(platform::mouse_state().y, 16 + (match.row - LEVELPOSITION.Y) * 8);
  }

  std::string find(const std::string& reply) const {
    return "key g\n" EVENT_HANDLED "line " + reply + "\n" + SETTLE;
  }

  int unused_tile_ = -1;
};

// Tile 41 stamped on view cells (25, 20), (12, 10) and (37, 30): its uses in reading order.
const std::string THREE_USES = std::string(PICK_TILE_41) +
                               "mouse 200 176 l\n" EVENT_HANDLED "mouse 200 176\n" EVENT_HANDLED
                               "mouse 100 100 l\n" EVENT_HANDLED "mouse 100 100\n" EVENT_HANDLED
                               "mouse 300 256 l\n" EVENT_HANDLED "mouse 300 256\n" EVENT_HANDLED;
const std::vector<MapMatch> USES = {{12, 10}, {25, 20}, {37, 30}};

TEST_F(FindCommandTest, EachFurtherFindGoesToTheNextUseAndWrapsToTheFirst) {
  // The view stays at the top-left cell, so the first find shows the first use after it.
  std::string script = THREE_USES + "mouse 0 16\n" EVENT_HANDLED + find("41");
  for (size_t step = 0; step <= USES.size(); ++step) {
    SCOPED_TRACE(testing::Message() << "find " << step + 1);
    ASSERT_EQ(run(script), RAN_OUT);
    expect_shown(USES[step % USES.size()]);
    EXPECT_EQ(text_from(1, 1).substr(0, 14), "Tavix Edit 1.0") << "the text line is back";
    expect_view_is_current();
    script += find("");
  }
}

TEST_F(FindCommandTest, TheOverviewMarksEveryUseWhileTheFindIsActive) {
  ASSERT_EQ(overview_scale(), 1) << "fixture: one pixel a cell";
  ASSERT_EQ(run(THREE_USES + find("41") + "key o\n" EVENT_HANDLED), RAN_OUT);
  for (const MapMatch& match : USES) {
    EXPECT_EQ(platform::screen_pixel(match.column, 16 + match.row), OVERVIEW_FIND_COLOUR)
        << match.column << "," << match.row;
    // One pixel a cell: the neighbours show their own cells.
    EXPECT_NE(platform::screen_pixel(match.column + 1, 16 + match.row), OVERVIEW_FIND_COLOUR);
    EXPECT_NE(platform::screen_pixel(match.column, 16 + match.row + 1), OVERVIEW_FIND_COLOUR);
  }

  // Two pixels a cell (the 256-column level): a use is marked by its 2 x 2 pixels.
  ASSERT_EQ(run(std::string("key l\nline 2\nline 1\n") + SETTLE + PAINT_CELL + find("41") +
                "key o\n" EVENT_HANDLED),
            RAN_OUT);
  ASSERT_EQ(overview_scale(), 2) << "fixture";
  ASSERT_EQ(std::count(LEVELDATA.begin(), LEVELDATA.end(), TILE_41), 1) << "fixture: one use";
  for (int x : {23, 24, 25, 26})
    for (int y : {19, 20, 21, 22})
      EXPECT_EQ(platform::screen_pixel(x, 16 + y) == OVERVIEW_FIND_COLOUR,
                x >= 24 && x <= 25 && y >= 20 && y <= 21)
          << x << "," << y;

  // Rows left out (the 512-row level): a use is one pixel, on the row that shows its row.
  ASSERT_EQ(run(std::string("key l\nline 1\nline 12\n") + SETTLE + PAINT_CELL + find("41") +
                "key o\n" EVENT_HANDLED),
            RAN_OUT);
  ASSERT_EQ(LEVEL.YLENGTH, 512) << "fixture";
  ASSERT_EQ(std::count(LEVELDATA.begin(), LEVELDATA.end(), TILE_41), 1) << "fixture: one use";
  for (int x : {11, 12, 13})
    for (int y : {8, 9, 10})
      EXPECT_EQ(platform::screen_pixel(x, 16 + y) == OVERVIEW_FIND_COLOUR, x == 12 && y == 9)
          << x << "," << y;

  ASSERT_EQ(run(THREE_USES + "key o\n" EVENT_HANDLED), RAN_OUT);
  for (const MapMatch& match : USES)
    EXPECT_NE(platform::screen_pixel(match.column, 16 + match.row), OVERVIEW_FIND_COLOUR)
        << "no find, no marks";
}

TEST_F(FindCommandTest, ActorsAreFoundByNumberInActorsModeOrByName) {
  // Type 5 stands at (29, 14), type 2 ("purple fountain") at (11, 14) and type 70 ("exit")
  // at (171, 14) on the first level.
  for (const auto& [steps, match] :
       {std::pair{EDITOR_STARTED "key e\n" EVENT_HANDLED + find("5"), MapMatch{29, 14}},
        std::pair{EDITOR_STARTED + find("Purple Fountain"), MapMatch{11, 14}},
        std::pair{EDITOR_STARTED + find("a5"), MapMatch{29, 14}},
        std::pair{EDITOR_STARTED + find("EXIT"), MapMatch{171, 14}}}) {
    SCOPED_TRACE(steps);
    ASSERT_EQ(run(steps), RAN_OUT);
    expect_shown(match);
  }
}

TEST_F(FindCommandTest, AReplyThatFindsNothingSaysSoAndLeavesTheView) {
  const struct {
    std::string reply;
    const char* message;
  } cases[] = {
      {std::to_string(unused_tile_), "Find - No Match   Press Any Key"},
      {"m999", "Find - No Match   Press Any Key"},
      {"zzz", "Find - Not A Tile Or Actor Type   Press Any Key"},
      {"2000", "Find - Not A Tile Or Actor Type   Press Any Key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    // Scrolled right first, so that a move of the view would show.
    ASSERT_EQ(run(EDITOR_STARTED "key right\n" EVENT_HANDLED + find(c.reply)), RAN_OUT);
    EXPECT_EQ(text_from(1, 1), c.message);
    EXPECT_EQ(LEVELPOSITION.X, 20);
    EXPECT_EQ(LEVELPOSITION.Y, 0);
  }
  ASSERT_EQ(run(EDITOR_STARTED "key right\n" EVENT_HANDLED + find("")), RAN_OUT);
  EXPECT_EQ(LEVELPOSITION.X, 20) << "an empty reply with no find in progress does nothing";
  EXPECT_EQ(text_from(1, 1).substr(0, 14), "Tavix Edit 1.0");
}

} // namespace
} // namespace tavix::test_support
