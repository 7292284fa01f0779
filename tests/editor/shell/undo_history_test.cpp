// Undo and redo of map strokes through the running editor: several strokes back and
// forward, the Ctrl keys, a new stroke after undos, and loads and new levels in between.
#include <array>
#include <string>
#include <vector>

#include "model/globals.h"
#include "model/level_edits.h"
#include "platform/vga.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

using Map = std::array<uint16_t, MAP_CELLS>;

// Strokes with tile 41 on view cells (12, 10), (25, 20) and (37, 30) of the first level,
// shown from its top-left corner; the third is held and dragged over (38, 30) too.
const std::string STROKES = std::string(PAINT_CELL) +
                            "mouse 200 176 l\n" EVENT_HANDLED "mouse 200 176\n" EVENT_HANDLED
                            "mouse 300 256 l\n" EVENT_HANDLED "mouse 308 256 l\n" EVENT_HANDLED
                            "mouse 308 256\n" EVENT_HANDLED;

class UndoHistoryTest : public EditorRunTest {
protected:
  void SetUp() override {
    EditorRunTest::SetUp();
    const LevelFile original = level_file("A1.mni");
    width_ = original.header.XLENGTH;
    maps_[0] = original.map;
    maps_[1] = painted_cell(maps_[0], width_);
    maps_[2] = with(maps_[1], {{25, 20}});
    maps_[3] = with(maps_[2], {{37, 30}, {38, 30}});
  }

  Map with(Map map, std::initializer_list<std::pair<int, int>> cells) const {
    for (const auto& [column, row] : cells)
      map[static_cast<size_t>(row * width_ + column)] = TILE_41;
    return map;
  }

  // The map after n of the three strokes.
  const Map& after(int strokes) const { return maps_[static_cast<size_t>(strokes)]; }

private:
  int width_ = 0;
  std::array<Map, 4> maps_{};
};

std::string keys(const std::string& names) {
  std::string script;
  for (size_t at = 0; at < names.size();) {
    const size_t end = names.find(' ', at);
    script += "key " + names.substr(at, end - at) + "\n" EVENT_HANDLED;
    at = end == std::string::npos ? names.size() : end + 1;
  }
  return script;
}

TEST_F(UndoHistoryTest, UndoAndRedoStepThroughTheStrokes) {
  for (int strokes = 1; strokes <= 3; ++strokes)
    ASSERT_NE(after(strokes), after(strokes - 1)) << "fixture: each stroke changes the map";
  const struct {
    const char* keys;
    int strokes;
  } cases[] = {
      {"u", 2},
      {"u u", 1},
      {"u u u", 0},
      {"u u u u", 0}, // nothing left to take back
      {"u u r", 2},
      {"u u u r r r r", 3}, // nothing left to put back
      {"ctrl+z ctrl+z", 1},
      {"ctrl+z ctrl+z ctrl+y", 2},
      {"U R", 3},
      {"u r u", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_EQ(run(STROKES + keys(c.keys)), RAN_OUT);
    EXPECT_EQ(LEVELDATA, after(c.strokes));
    EXPECT_EQ(LEVELSAVED, c.strokes == 0 ? TRUE : FALSE) << "unsaved exactly while the map differs";
    EXPECT_EQ(BUFFER[0], TILE_41) << "the brush stays";
    expect_view_is_current();
  }
}

TEST_F(UndoHistoryTest, ANewStrokeAfterUndosClearsWhatCouldBeRedone) {
  ASSERT_EQ(run(STROKES + keys("u u") +
                "mouse 400 400 l\n" EVENT_HANDLED "mouse 400 400\n" EVENT_HANDLED + keys("r r")),
            RAN_OUT);
  EXPECT_EQ(LEVELDATA, with(after(1), {{50, 48}}));
  ASSERT_EQ(run(STROKES + keys("u u") +
                "mouse 400 400 l\n" EVENT_HANDLED "mouse 400 400\n" EVENT_HANDLED + keys("u u")),
            RAN_OUT);
  EXPECT_EQ(LEVELDATA, after(0));
}

// Stamping the same tile on the same cells again changes nothing and is no stroke: "U"
// then takes back the stroke before it.
TEST_F(UndoHistoryTest, AStrokeThatChangesNoCellIsNotRecorded) {
  ASSERT_EQ(
      run(STROKES + "mouse 200 176 l\n" EVENT_HANDLED "mouse 200 176\n" EVENT_HANDLED + keys("u")),
      RAN_OUT);
  EXPECT_EQ(LEVELDATA, after(2));
}

// The history belongs to the level shown: before any stamp, after a load or a new level,
// "U" and "R" have nothing to change.
TEST_F(UndoHistoryTest, NothingToTakeBackBeforeAnyStrokeOrAfterALoadOrANewLevel) {
  const LevelFile second = level_file("B1.mni");
  Map empty{};
  const struct {
    const char* name;
    std::string script;
    const Map* map;
    uint8_t saved;
  } cases[] = {
      {"at start", EDITOR_STARTED + keys("u r ctrl+z"), &after(0), TRUE},
      {"after a load", STROKES + "key l\nline y\nline 2\nline 1\n" + SETTLE + keys("u u r"),
       &second.map, TRUE},
      {"after a new level", STROKES + "key n\nline n\nline 2\n" + SETTLE + keys("u u r"), &empty,
       TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.script), RAN_OUT);
    EXPECT_EQ(LEVELDATA, *c.map);
    EXPECT_EQ(LEVELSAVED, c.saved);
    expect_view_is_current();
  }
}

// Actors are in the same history: an actor placed after the strokes is taken back first,
// then the strokes, and put back last.
TEST_F(UndoHistoryTest, ActorsAreTakenBackAndPutBackInTurnWithTheStrokes) {
  const LevelFile original = level_file("A1.mni");
  const std::string placed =
      STROKES + "key e\n" EVENT_HANDLED "mouse 8 40 l\n" EVENT_HANDLED "mouse 8 40\n" EVENT_HANDLED;
  const struct {
    const char* keys;
    int strokes;
    bool actor;
  } cases[] = {{"u", 3, false},
               {"u u", 2, false},
               {"u u r", 3, false},
               {"u u r r", 3, true},
               {"u r", 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_EQ(run(placed + keys(c.keys)), RAN_OUT);
    EXPECT_EQ(LEVELDATA, after(c.strokes));
    ASSERT_EQ(LEVEL.NUMBERACTORS, original.header.NUMBERACTORS + (c.actor ? 1 : 0));
    ASSERT_EQ(ACTOR.size(), original.actors.size() + (c.actor ? 1 : 0));
    if (c.actor) {
      EXPECT_EQ(ACTOR.back().XPOSITION, 1);
      EXPECT_EQ(ACTOR.back().YPOSITION, 3);
    }
  }
}

} // namespace
} // namespace tavix::test_support

namespace tavix::test_support {
namespace {

// "U" and "R" typed while a button is held do nothing: the held stroke stays whole, and
// one "U" after the release takes all of it back.
TEST_F(UndoHistoryTest, UndoAndRedoWithAButtonHeldDoNothing) {
  const std::string held = std::string(PAINT_CELL) + "mouse 300 256 l\n" EVENT_HANDLED;
  const std::string release = "mouse 308 256 l\n" EVENT_HANDLED "mouse 308 256\n" EVENT_HANDLED;
  const struct {
    const char* name;
    std::string script;
    int strokes; // as after(), or -1: the first stroke and the held one on (37, 30) and (38, 30)
  } cases[] = {
      {"u held", held + keys("u") + release, -1},
      {"ctrl+z held, then u", held + keys("ctrl+z r ctrl+y") + release + keys("u"), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.script), RAN_OUT);
    if (c.strokes < 0)
      EXPECT_EQ(LEVELDATA, with(after(1), {{37, 30}, {38, 30}}));
    else
      EXPECT_EQ(LEVELDATA, after(c.strokes));
  }
}

// A fill, or a choice of background or music, made while the left button is held is a step
// of its own: neither the stroke held before it nor the one held on after it joins it, and
// one "U" after the release takes back the stroke after it alone, a second the command.
TEST_F(UndoHistoryTest, ACommandMadeWhileTheLeftButtonIsHeldIsAStepOfItsOwn) {
  const std::string pointed = std::string(PICK_TILE_41) + "mouse 100 100\n" EVENT_HANDLED;
  const std::string release = "mouse 100 100\n" EVENT_HANDLED;
  const std::string held_on = "mouse 200 176 l\n" EVENT_HANDLED "mouse 200 176\n" EVENT_HANDLED;
  const struct {
    const char* name;
    std::string before;  // the press on view cell (12, 10), when it comes before the command
    std::string command; // made with the left button held there
  } cases[] = {
      // The key and the press in one pass: the fill comes before the stamp.
      {"fill", "", "key f\nmouse 100 100 l\n" EVENT_HANDLED},
      {"background", "mouse 100 100 l\n" EVENT_HANDLED, "key 5\nline 3\nwait 8\n"},
      {"music", "mouse 100 100 l\n" EVENT_HANDLED, "key 6\nline 3\nwait 8\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(pointed + c.before + release), RAN_OUT);
    const std::vector<uint8_t> before_command = open_level_bytes();
    const std::string script = pointed + c.before + c.command;
    ASSERT_EQ(run(script + release), RAN_OUT);
    const std::vector<uint8_t> after_command = open_level_bytes();
    ASSERT_NE(after_command, before_command) << "fixture: the command changes the level";
    ASSERT_EQ(run(script + held_on), RAN_OUT);
    ASSERT_NE(open_level_bytes(), after_command) << "fixture: the stroke held on changes a cell";
    ASSERT_EQ(run(script + held_on + keys("u")), RAN_OUT);
    EXPECT_TRUE(open_level_bytes() == after_command) << "the command kept, the stroke gone";
    EXPECT_EQ(LEVELSAVED, FALSE);
    ASSERT_EQ(run(script + held_on + keys("u u")), RAN_OUT);
    EXPECT_TRUE(open_level_bytes() == before_command) << "the command gone, what came before kept";
  }
}

// A step taken back or put back outside the view brings the view to it, as the overview's
// jump does; one the view shows leaves the view where it is.
TEST_F(UndoHistoryTest, AStepOutsideTheViewIsBroughtIntoView) {
  const std::string scrolled = STROKES + keys("right right right right right");
  const struct {
    const char* keys;
    int16_t x; // the view's top-left afterwards
    int32_t y;
  } cases[] = {
      {"", 100, 0},
      // (37, 30) and (38, 30) to the view's middle: row 1, and the map's left edge holds x
      {"u", 0, 1},
      {"u right right right right right r", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_EQ(run(scrolled + (*c.keys ? keys(c.keys) : std::string())), RAN_OUT);
    EXPECT_EQ(LEVELPOSITION.X, c.x);
    EXPECT_EQ(LEVELPOSITION.Y, c.y);
    expect_view_is_current();
  }
  // A stroke the view still shows part of stays where it is.
  ASSERT_EQ(run(STROKES + keys("right u")), RAN_OUT);
  EXPECT_EQ(LEVELPOSITION.X, 20);
  // A background has no place: taking it back leaves the view.
  ASSERT_EQ(run(STROKES + keys("right right") + "key 5\nline 2\n" EVENT_HANDLED + keys("u")),
            RAN_OUT);
  EXPECT_EQ(LEVELPOSITION.X, 40);
  EXPECT_EQ(LEVELPOSITION.Y, 0);
}

// The view's first and last columns and rows still show a step; the column and row just past
// them do not. Each stroke is painted, then the view moved before the undo (down stops at row 6
// of the 64).
TEST_F(UndoHistoryTest, AStepJustPastTheViewsEdgeIsBroughtIntoView) {
  const struct {
    const char* there;
    const char* back;
    int pixel_x, pixel_y; // where the stroke is painted
    int16_t x;            // the view's top-left after the undo
    int32_t y;
  } cases[] = {
      {"", "right", 160, 96, 20, 0},     // map (20, 10): the view's first column
      {"", "down", 80, 64, 0, 6},        // map (10, 6): the view's first row
      {"right", "left", 472, 96, 0, 0},  // map (79, 10): the view's last column
      {"right", "left", 480, 96, 40, 0}, // map (80, 10): one column right of the view
      {"down", "up", 80, 424, 0, 0},     // map (10, 57): the view's last row
      {"down", "up", 80, 432, 0, 6},     // map (10, 58): one row below the view
  };
  for (const auto& c : cases) {
    const std::string stroke = "mouse " + std::to_string(c.pixel_x) + " " +
                               std::to_string(c.pixel_y) + " l\n" EVENT_HANDLED "mouse " +
                               std::to_string(c.pixel_x) + " " + std::to_string(c.pixel_y) +
                               "\n" EVENT_HANDLED;
    SCOPED_TRACE(std::string(c.there) + " " + stroke);
    ASSERT_EQ(run(PAINT_CELL + keys(c.there) + stroke + keys(std::string(c.back) + " u")), RAN_OUT);
    EXPECT_EQ(LEVELPOSITION.X, c.x);
    EXPECT_EQ(LEVELPOSITION.Y, c.y);
    expect_view_is_current();
  }
}

} // namespace
} // namespace tavix::test_support
