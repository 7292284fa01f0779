// "D" through the running editor: the actor under the pointer goes to the next left click's
// cell as the same list entry, in the saved file too, and one undo takes the move back.
#include <array>
#include <string>
#include <vector>

#include "model/globals.h"
#include "model/level_edits.h"
#include "model/level_format.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

// ACTORS mode, the pointer on type 5 at (29, 14) of the first level, "D".
const std::string PICK_UP =
    EDITOR_STARTED "key e\n" EVENT_HANDLED "mouse 234 130\n" EVENT_HANDLED "key d\n" EVENT_HANDLED;
// A left click on view cell (40, 20).
const std::string PUT_DOWN = "mouse 322 178 l\n" EVENT_HANDLED "mouse 322 178\n" EVENT_HANDLED;

class ActorMoveRunTest : public EditorRunTest {
protected:
  void SetUp() override {
    EditorRunTest::SetUp();
    original_ = level_file("A1.mni");
    for (size_t entry = 1; entry < original_.actors.size(); ++entry)
      if (original_.actors[entry].ID == 5) entry_ = entry;
    ASSERT_NE(entry_, 0u);
    ASSERT_EQ(original_.actors[entry_].XPOSITION, 29) << "fixture";
    ASSERT_EQ(original_.actors[entry_].YPOSITION, 14) << "fixture";
  }

  std::vector<ACTORRECORD> moved_to(int16_t column, int16_t row) const {
    std::vector<ACTORRECORD> actors = original_.actors;
    actors[entry_].XPOSITION = column;
    actors[entry_].YPOSITION = row;
    return actors;
  }

  LevelFile original_;
  size_t entry_ = 0;
};

bool same(const std::vector<ACTORRECORD>& a, const std::vector<ACTORRECORD>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 1; i < a.size(); ++i)
    if (a[i].ID != b[i].ID || a[i].XPOSITION != b[i].XPOSITION || a[i].YPOSITION != b[i].YPOSITION)
      return false;
  return true;
}

TEST_F(ActorMoveRunTest, PickedUpActorIsNamedAndOutlinedUntilPutDown) {
  ASSERT_EQ(run(PICK_UP), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Move Purple Fountain #5 - Click: Put   Esc: Leave");
  // The hero at (4, 14): each word of its name capitalised, also after "(".
  ASSERT_EQ(run(EDITOR_STARTED "key e\n" EVENT_HANDLED "mouse 34 130\n" EVENT_HANDLED
                               "key d\n" EVENT_HANDLED),
            RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Move Tavix (The Hero) - Click: Put   Esc: Leave");
  EXPECT_TRUE(brush_outline.shown);
  EXPECT_GT(brush_outline.width, 0);
  EXPECT_GT(brush_outline.height, 0);
}

TEST_F(ActorMoveRunTest, MoveAlongItsRowOrColumnMovesItToo) {
  // View cell (40, 14) and (29, 20).
  ASSERT_EQ(run(PICK_UP + "mouse 322 130 l\n" EVENT_HANDLED "mouse 322 130\n" EVENT_HANDLED),
            RAN_OUT);
  EXPECT_TRUE(same(ACTOR, moved_to(40, 14)));
  ASSERT_EQ(run(PICK_UP + "mouse 234 178 l\n" EVENT_HANDLED "mouse 234 178\n" EVENT_HANDLED),
            RAN_OUT);
  EXPECT_TRUE(same(ACTOR, moved_to(29, 20)));
}

TEST_F(ActorMoveRunTest, MovedActorKeepsItsEntryInTheSavedFile) {
  ASSERT_EQ(run(PICK_UP + PUT_DOWN + "key s\nline y\n" + SETTLE), RAN_OUT);
  const LevelFile saved = level_file("A1.mni");
  EXPECT_EQ(saved.header.NUMBERACTORS, original_.header.NUMBERACTORS)
      << "no entry added, none left deleted";
  EXPECT_TRUE(same(saved.actors, moved_to(40, 20)));
  EXPECT_EQ(ACTOR.size(), original_.actors.size()) << "the click that put it down placed nothing";
}

TEST_F(ActorMoveRunTest, OneUndoTakesTheMoveBackAndRedoPutsItAgain) {
  ASSERT_EQ(run(PICK_UP + PUT_DOWN), RAN_OUT);
  EXPECT_EQ(text_from(1, 1).substr(0, 14), "Tavix Edit 1.0");
  expect_view_is_current();
  ASSERT_EQ(run(PICK_UP + PUT_DOWN + "key u\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_TRUE(same(ACTOR, original_.actors));
  EXPECT_EQ(LEVELSAVED, TRUE) << "back as loaded";
  ASSERT_EQ(run(PICK_UP + PUT_DOWN + "key u\n" EVENT_HANDLED "key r\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_TRUE(same(ACTOR, moved_to(40, 20)));
}

TEST_F(ActorMoveRunTest, EscOrTheRightButtonLeavesTheActorWhereItWas) {
  // The pointer moved on first, so that leaving differs from putting it down.
  for (const char* steps : {"mouse 322 178\n" EVENT_HANDLED "key esc\n" EVENT_HANDLED,
                            "mouse 322 178\n" EVENT_HANDLED "mouse 322 178 r\n" EVENT_HANDLED
                            "mouse 322 178\n" EVENT_HANDLED}) {
    SCOPED_TRACE(steps);
    ASSERT_EQ(run(PICK_UP + steps), RAN_OUT);
    EXPECT_TRUE(same(ACTOR, original_.actors))
        << "nothing moved and the right button removed nothing";
    EXPECT_EQ(level_history.undo_steps(), 0u);
    EXPECT_EQ(text_from(1, 1).substr(0, 14), "Tavix Edit 1.0");
  }
}

TEST_F(ActorMoveRunTest, DOnAnEmptyCellOrInTilesModeDoesNothing) {
  for (const std::string& steps :
       {std::string(EDITOR_STARTED "key e\n" EVENT_HANDLED "mouse 300 300\n" EVENT_HANDLED
                                   "key d\n" EVENT_HANDLED),
        std::string(EDITOR_STARTED "mouse 234 130\n" EVENT_HANDLED "key d\n" EVENT_HANDLED)}) {
    ASSERT_EQ(run(steps), RAN_OUT);
    EXPECT_NE(text_from(1, 1).substr(0, 4), "Move");
    ASSERT_EQ(run(steps + PUT_DOWN), RAN_OUT);
    // In Actors mode the click places an actor as always; the level's own stay where they are.
    ASSERT_GE(ACTOR.size(), original_.actors.size());
    EXPECT_TRUE(
        same({ACTOR.begin(), ACTOR.begin() + static_cast<std::ptrdiff_t>(original_.actors.size())},
             original_.actors))
        << "nothing moved";
  }
}

// A click beside the map (past a narrow level's last column, below a wide one's last row) puts
// nothing down: the move waits on for a click on the map, and Esc then leaves the actor.
TEST_F(ActorMoveRunTest, AClickBesideTheMapPutsNothingDown) {
  struct Case {
    uint16_t width;
    const char* beside; // a click on the first cell past the map
  };
  const Case cases[] = {
      {64, "mouse 516 100 l\n" EVENT_HANDLED "mouse 516 100\n" EVENT_HANDLED}, // column 64
      {2048, "mouse 84 148 l\n" EVENT_HANDLED "mouse 84 148\n" EVENT_HANDLED}, // row 16 of 16
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    LEVELHEADER header = original_.header;
    header.XLENGTH = c.width;
    const std::vector<ACTORRECORD> actors = {ACTORRECORD{}, ACTORRECORD{5, 10, 10}};
    std::array<uint16_t, MAP_CELLS> map{};
    write_file("A1.mni", encode_level_file(header, actors, 1, map));
    // ACTORS mode, the pointer on (10, 10), "D".
    const std::string picked = EDITOR_STARTED "key e\n" EVENT_HANDLED "mouse 84 100\n" EVENT_HANDLED
                                              "key d\n" EVENT_HANDLED;
    ASSERT_EQ(run(picked + c.beside), RAN_OUT);
    EXPECT_EQ(text_from(1, 1).substr(0, 4), "Move") << "still waiting for the click";
    ASSERT_EQ(run(picked + c.beside + "key esc\n" EVENT_HANDLED), RAN_OUT);
    ASSERT_EQ(ACTOR.size(), 2u);
    EXPECT_EQ(ACTOR[1].XPOSITION, 10);
    EXPECT_EQ(ACTOR[1].YPOSITION, 10);
  }
}

} // namespace
} // namespace tavix::test_support
