// The actor picker and placement inside the running editor, driven by a headless script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/globals.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

using ActorEditingRunTest = EditorRunTest;

// Index of the first list entry anchored on map cell (X, Y), or 0 for none.
int first_actor_at(int16_t X, int16_t Y) {
  for (int i = 1; i <= LEVEL.NUMBERACTORS; ++i)
    if (ACTOR[i].XPOSITION == X && ACTOR[i].YPOSITION == Y) return i;
  return 0;
}

// In ACTORS mode each actor is boxed: "E" shows the boxes at once and takes them away again.
TEST_F(ActorEditingRunTest, SwitchingTheModeShowsOrHidesTheActorBoxesAtOnce) {
  ASSERT_EQ(run(EDITOR_STARTED), RAN_OUT);
  ASSERT_GT(LEVEL.NUMBERACTORS, 0);
  const std::vector<uint8_t> tiles_mode = view_pixels();
  ASSERT_EQ(run("key e\n" EVENT_HANDLED), RAN_OUT);
  ASSERT_EQ(EDITMODE, ACTORS);
  EXPECT_FALSE(view_pixels() == tiles_mode) << "the sample level has actors in view, boxed now";
  expect_view_is_current();
  ASSERT_EQ(run("key e\nkey e\n" EVENT_HANDLED), RAN_OUT);
  ASSERT_EQ(EDITMODE, TILES);
  EXPECT_TRUE(view_pixels() == tiles_mode);
}

// The click that picks a type only chooses: whether held over many polls or let go at
// once, in either edit mode, the picker returns after the release, so the main loop's pass
// that follows neither places an actor nor stamps the brush (tile 41) under the pointer.
TEST_F(ActorEditingRunTest, TheClickThatPicksATypeEditsNothing) {
  const LevelFile original = level_file("A1.mni");
  struct Case {
    const char* name;
    const char* mode;
    const char* click;
  };
  const Case cases[] = {
      {"held, actors", "key e\n" EVENT_HANDLED,
       "mouse 8 40 l\nwait 12\nmouse 8 40\n" EVENT_HANDLED},
      {"let go at once, actors", "key e\n" EVENT_HANDLED,
       "mouse 8 40 l\nmouse 8 40\n" EVENT_HANDLED},
      {"held, tiles", "", "mouse 8 40 l\nwait 12\nmouse 8 40\n" EVENT_HANDLED},
      {"let go at once, tiles", "", "mouse 8 40 l\nmouse 8 40\n" EVENT_HANDLED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(std::string(PICK_TILE_41) + c.mode + "key 3\n" EVENT_HANDLED + c.click), RAN_OUT);
    EXPECT_EQ(ACTORBUFFER, SELECTEDACTOR[20].CODE); // cell 20: column 0 of the second grid row
    EXPECT_NE(ACTORBUFFER, 0);
    EXPECT_EQ(LEVEL.NUMBERACTORS, original.header.NUMBERACTORS);
    EXPECT_EQ(first_actor_at(1, 3), 0);
    EXPECT_EQ(LEVELDATA, original.map);
    EXPECT_EQ(LEVELSAVED, TRUE);
    EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit");
    expect_view_is_current();
  }
}

// Until a type is chosen, placing puts down the hero, type 0, also in a run after one that
// chose another type (the fountain at (11, 14), taken with "C").
TEST_F(ActorEditingRunTest, TheTypePlacedBeforeAnyChoiceIsTheHero) {
  ASSERT_EQ(run("key e\n" EVENT_HANDLED "mouse 90 130\n" EVENT_HANDLED "key c\n" EVENT_HANDLED),
            RAN_OUT);
  ASSERT_EQ(ACTORBUFFER, 2) << "fixture";
  ASSERT_EQ(
      run("key e\n" EVENT_HANDLED "mouse 8 40 l\n" EVENT_HANDLED "mouse 8 40\n" EVENT_HANDLED),
      RAN_OUT);
  EXPECT_EQ(ACTORBUFFER, 0);
  const int found = first_actor_at(1, 3);
  ASSERT_NE(found, 0);
  EXPECT_EQ(ACTOR[found].ID, 0);
}

// The right button marks the entry deleted; "C" then copies the deleted type, -1.
TEST_F(ActorEditingRunTest, RemovingThenCopyingTheCellGivesTheDeletedType) {
  ASSERT_EQ(run("key e\n" EVENT_HANDLED "mouse 8 40 l\n" // places type 0 at (1, 3)
                EVENT_HANDLED "mouse 8 40 r\n" EVENT_HANDLED "mouse 8 40\n" EVENT_HANDLED
                "key c\n" EVENT_HANDLED),
            RAN_OUT);
  const int found = first_actor_at(1, 3);
  ASSERT_NE(found, 0);
  EXPECT_EQ(ACTOR[found].ID, -1);
  EXPECT_EQ(ACTORBUFFER, -1);
  expect_view_is_current();
}

} // namespace
} // namespace tavix::test_support
