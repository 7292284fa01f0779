// "7" through the running editor: a block copy that takes its actors along, stamped with
// them in the same level and in another one, saved, undone whole, and kept out of the library.
#include <string>
#include <vector>

#include "editor/editing/brush.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_format.h"
#include "model/level_edits.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

// A right drag over view cells (10, 12) to (30, 16) of the first level: types 2, 3, 4 and 5
// stand at (11, 14), (17, 14), (23, 14) and (29, 14).
const std::string COPY_BLOCK = "mouse 80 112 r\n" EVENT_HANDLED "mouse 248 152 r\n" EVENT_HANDLED
                               "mouse 248 152\n" EVENT_HANDLED;
const std::string CARRY_AND_COPY = EDITOR_STARTED "key 7\n" EVENT_HANDLED + COPY_BLOCK;
// A click on view cell (40, 30).
const std::string STAMP = "mouse 320 256 l\n" EVENT_HANDLED "mouse 320 256\n" EVENT_HANDLED;

struct Placed {
  int16_t ID, XPOSITION, YPOSITION;
};

// The entries after the level's own ones.
std::vector<Placed> added(const std::vector<ACTORRECORD>& actors, size_t before) {
  std::vector<Placed> placed;
  for (size_t i = before; i < actors.size(); ++i)
    placed.push_back({actors[i].ID, actors[i].XPOSITION, actors[i].YPOSITION});
  return placed;
}

bool operator==(const Placed& a, const Placed& b) {
  return a.ID == b.ID && a.XPOSITION == b.XPOSITION && a.YPOSITION == b.YPOSITION;
}

// Types 2 to 5 with the block's top-left on (column, row).
std::vector<Placed> fountains_at(int16_t column, int16_t row) {
  return {{2, int16_t(column + 1), int16_t(row + 2)},
          {3, int16_t(column + 7), int16_t(row + 2)},
          {4, int16_t(column + 13), int16_t(row + 2)},
          {5, int16_t(column + 19), int16_t(row + 2)}};
}

class CarriedActorsRunTest : public EditorRunTest {};

TEST_F(CarriedActorsRunTest, SevenSwitchesAndTheTextLineShowsItWhileOn) {
  ASSERT_EQ(run(EDITOR_STARTED "key 7\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_TRUE(blocks_carry_actors);
  EXPECT_EQ(text_from(1, 60), "Blocks Carry Actors");
  ASSERT_EQ(run(EDITOR_STARTED "key 7\n" EVENT_HANDLED "key 7\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_FALSE(blocks_carry_actors);
  EXPECT_EQ(text_from(1, 60), "Press H For Help");
}

TEST_F(CarriedActorsRunTest, StampPlacesTheActorsAtTheirOffsetsAndOneUndoTakesAllBack) {
  const LevelFile original = level_file("A1.mni");
  const size_t before = original.actors.size();
  ASSERT_EQ(run(CARRY_AND_COPY + STAMP + "key u\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(LEVELDATA, original.map);
  EXPECT_EQ(LEVEL.NUMBERACTORS, original.header.NUMBERACTORS) << "cells and actors are one step";
  EXPECT_EQ(LEVELSAVED, TRUE);
  ASSERT_EQ(run(CARRY_AND_COPY + STAMP + "key u\n" EVENT_HANDLED "key r\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(added(ACTOR, before), fountains_at(40, 30));

  // Last, as later runs would load the saved level.
  ASSERT_EQ(run(CARRY_AND_COPY + STAMP + "key s\nline y\n" + SETTLE), RAN_OUT);
  const LevelFile saved = level_file("A1.mni");
  EXPECT_EQ(added(saved.actors, before), fountains_at(40, 30));
  EXPECT_EQ(saved.map[32 * 512 + 41], original.map[14 * 512 + 11]) << "the cells came along";
}

TEST_F(CarriedActorsRunTest, HeldStampPlacesEachActorOnceAndLeavesOutThoseOutsideTheMap) {
  const size_t before = level_file("A1.mni").actors.size();
  // Held for many passes on the same cell: one set of actors.
  ASSERT_EQ(run(CARRY_AND_COPY + "mouse 320 256 l\nwait 20\nmouse 320 256\n" EVENT_HANDLED),
            RAN_OUT);
  EXPECT_EQ(added(ACTOR, before), fountains_at(40, 30));
  // The view scrolled to the map's bottom (row 6 on top); a stamp on view row 56 would put
  // the actors on map row 64, past the last.
  ASSERT_EQ(run(CARRY_AND_COPY + "key down\n" EVENT_HANDLED "mouse 320 464 l\n" EVENT_HANDLED
                                 "mouse 320 464\n" EVENT_HANDLED),
            RAN_OUT);
  ASSERT_EQ(LEVELPOSITION.Y, 6) << "fixture";
  EXPECT_TRUE(added(ACTOR, before).empty());
}

// A level has one hero: a block that holds it brings along the others only.
TEST_F(CarriedActorsRunTest, TheHeroStaysBehind) {
  LevelFile level = level_file("A1.mni");
  const size_t before = level.actors.size();
  size_t hero = 0;
  for (size_t i = 1; i < level.actors.size(); ++i)
    if (level.actors[i].ID == HERO_TYPE) hero = i;
  ASSERT_NE(hero, 0u);
  level.actors[hero].XPOSITION = 12;
  level.actors[hero].YPOSITION = 13;
  write_file("A1.mni",
             encode_level_file(level.header, level.actors, level.header.NUMBERACTORS, level.map));
  ASSERT_EQ(run(CARRY_AND_COPY + STAMP), RAN_OUT);
  EXPECT_EQ(added(ACTOR, before), fountains_at(40, 30));
}

// The block's own cells, its first and last column and row too, and no cell beside it: type 2
// stands at (11, 14), nothing else near it.
TEST_F(CarriedActorsRunTest, TheBlockTakesTheActorsOnItsEdgesAndNoneBesideIt) {
  struct Case {
    const char* what;
    int press_x, press_y, release_x, release_y; // inside the first and the last cell
    std::vector<BrushActor> taken;
  };
  const auto inside = [](int cell) { return 8 * cell + 4; };
  const auto inside_row = [](int row) { return 16 + 8 * row + 4; };
  const Case cases[] = {
      {"on the top-left cell", inside(11), inside_row(14), inside(13), inside_row(16), {{0, 0, 2}}},
      {"on the bottom-right cell",
       inside(9),
       inside_row(12),
       inside(11),
       inside_row(14),
       {{2, 2, 2}}},
      {"just right of it", inside(8), inside_row(13), inside(10), inside_row(15), {}},
      {"just below it", inside(10), inside_row(12), inside(12), inside_row(13), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string press =
        "mouse " + std::to_string(c.press_x) + " " + std::to_string(c.press_y);
    const std::string release =
        "mouse " + std::to_string(c.release_x) + " " + std::to_string(c.release_y);
    ASSERT_EQ(run(EDITOR_STARTED "key 7\n" EVENT_HANDLED + press + " r\n" EVENT_HANDLED + release +
                  " r\n" EVENT_HANDLED + release + "\n" EVENT_HANDLED),
              RAN_OUT);
    ASSERT_EQ(brush_actors.size(), c.taken.size());
    for (size_t i = 0; i < c.taken.size(); ++i) {
      EXPECT_EQ(brush_actors[i].dx, c.taken[i].dx);
      EXPECT_EQ(brush_actors[i].dy, c.taken[i].dy);
      EXPECT_EQ(brush_actors[i].ID, c.taken[i].ID);
    }
  }
}

// A brush filled anew (a tile taken in the picker) holds no actors of the block before it.
TEST_F(CarriedActorsRunTest, ATileTakenAfterwardsLeavesTheBlocksActorsBehind) {
  const size_t before = level_file("A1.mni").actors.size();
  ASSERT_EQ(
      run(CARRY_AND_COPY +
          "key 1\n" EVENT_HANDLED "mouse 171 53 r\n" EVENT_HANDLED "mouse 173 54\n" EVENT_HANDLED +
          STAMP),
      RAN_OUT);
  EXPECT_TRUE(brush_actors.empty());
  EXPECT_EQ(ACTOR.size(), before);
}

TEST_F(CarriedActorsRunTest, CopyWithoutSevenTakesNoActors) {
  const size_t before = level_file("A1.mni").actors.size();
  ASSERT_EQ(run(EDITOR_STARTED + COPY_BLOCK + STAMP), RAN_OUT);
  EXPECT_TRUE(brush_actors.empty());
  EXPECT_EQ(ACTOR.size(), before);
}

TEST_F(CarriedActorsRunTest, TheBrushKeepsItsActorsIntoAnotherLevel) {
  // Load B1 (episode 2, level 1), stamp there and save it.
  const size_t before = level_file("B1.mni").actors.size();
  ASSERT_EQ(
      run(CARRY_AND_COPY + "key l\nline 2\nline 1\n" + SETTLE + STAMP + "key s\nline y\n" + SETTLE),
      RAN_OUT);
  EXPECT_EQ(added(level_file("B1.mni").actors, before), fountains_at(40, 30));
}

TEST_F(CarriedActorsRunTest, TheLibrarySaysItKeepsTheTilesOnly) {
  // "4" opens the library; a left click puts the brush into it.
  ASSERT_EQ(run(CARRY_AND_COPY + "key 4\n" EVENT_HANDLED "mouse 8 24 l\n" EVENT_HANDLED
                                 "mouse 8 24\n" EVENT_HANDLED),
            RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "LIBRARY - Tiles Only: The Brush's Actors Stay Out");
  ASSERT_EQ(
      run(EDITOR_STARTED + COPY_BLOCK +
          "key 4\n" EVENT_HANDLED "mouse 8 24 l\n" EVENT_HANDLED "mouse 8 24\n" EVENT_HANDLED),
      RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "LIBRARY") << "a brush without actors: the library's own line";
}

} // namespace
} // namespace tavix::test_support
