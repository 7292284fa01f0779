// The actor picker and placement inside the running editor, driven by a headless script.
#include <gtest/gtest.h>

#include <vector>

#include "model/globals.h"
#include "support/editor_run.h"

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

// The click that picks a type is still held when the picker returns, so the same pass of
// the main loop places that type under the pointer.
TEST_F(ActorEditingRunTest, PickingATypeInActorsModePlacesItWithTheSameClick) {
  ASSERT_EQ(run("key e\n"
                EVENT_HANDLED
                "key 3\n"
                EVENT_HANDLED
                "mouse 8 40 l\n"
                EVENT_HANDLED
                "mouse 8 40\n"
                EVENT_HANDLED),
            RAN_OUT);
  const int16_t picked = SELECTEDACTOR[20].CODE; // cell 20: column 0 of the second grid row
  EXPECT_EQ(ACTORBUFFER, picked);
  ASSERT_GE(LEVEL.NUMBERACTORS, 1);
  const int found = first_actor_at(1, 3);
  ASSERT_NE(found, 0);
  EXPECT_EQ(ACTOR[found].ID, picked);
  EXPECT_EQ(LEVELSAVED, FALSE);
  EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit");
  expect_view_is_current();
}

// The right button marks the entry deleted; "C" then copies the deleted type, -1.
TEST_F(ActorEditingRunTest, RemovingThenCopyingTheCellGivesTheDeletedType) {
  ASSERT_EQ(run("key e\n"
                EVENT_HANDLED
                "mouse 8 40 l\n" // places type 0 at (1, 3)
                EVENT_HANDLED
                "mouse 8 40 r\n"
                EVENT_HANDLED
                "mouse 8 40\n"
                EVENT_HANDLED
                "key c\n"
                EVENT_HANDLED),
            RAN_OUT);
  const int found = first_actor_at(1, 3);
  ASSERT_NE(found, 0);
  EXPECT_EQ(ACTOR[found].ID, -1);
  EXPECT_EQ(ACTORBUFFER, -1);
  expect_view_is_current();
}

} // namespace
} // namespace tavix::test_support
