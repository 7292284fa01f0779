/*
 * Checks how PUTACTOR, CLEARACTOR and COPYACTOR turn a pointer pixel into a map cell and act on
 * the actor list. The tests fill ACTOR by hand, call the editor functions directly and read back
 * the shared globals: the list, LEVEL.NUMBERACTORS, ACTORBUFFER (the type to place or the type
 * copied) and LEVELSAVED. ACTOR holds one element more than NUMBERACTORS, since real entries start
 * at index 1. The second fixture repeats placement and removal with the list at MAX_SAVED_ACTORS.
 */
#include <gtest/gtest.h>

#include "editor/editing/actor_placement.h"
#include "model/globals.h"
#include "platform/keyboard.h"
#include "platform/vga.h"
#include "support/editor_fixture.h"
#include "support/script_host.h"

namespace tavix {
namespace {

// Pointer pixel of view cell (column, row): the cursor cell is LEVELPOSITION plus that cell.
int16_t px(int column) { return static_cast<int16_t>(column * 8 + 3); }
// The view starts 16 pixels down, hence the 2 added rows. Row 3 gives y 45, and 45 / 8 - 2 is 3
// again; the odd offsets 3 and 5 keep the pixel inside its cell, off the borders.
int16_t py(int row) { return static_cast<int16_t>((row + 2) * 8 + 5); }

class ActorPlacementTest : public test_support::EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    LEVEL.XLENGTH = 128;
    LEVEL.YLENGTH = 256;
    LEVELSAVED = TRUE;
    // Entry 0 is a placeholder that keeps list indices starting at 1, so an empty list has size 1.
    ACTOR.assign(1, ACTORRECORD{});
  }
  // Appends an entry as a level file would hold it.
  static void add(int16_t id, int16_t x, int16_t y) {
    ACTOR.push_back(ACTORRECORD{id, x, y});
    LEVEL.NUMBERACTORS = static_cast<int16_t>(ACTOR.size() - 1);
  }
};

// Column 20 + 7 = 27 and row 15 + 3 = 18: the stored position is in map cells, not view cells.
TEST_F(ActorPlacementTest, PlacementAppendsAtTheCursorCellOfTheScrolledView) {
  LEVELPOSITION.X = 20;
  LEVELPOSITION.Y = 15;
  ACTORBUFFER = 42;
  PUTACTOR(px(7), py(3));
  ASSERT_EQ(LEVEL.NUMBERACTORS, 1);
  ASSERT_EQ(ACTOR.size(), 2u);
  EXPECT_EQ(ACTOR[1].ID, 42);
  EXPECT_EQ(ACTOR[1].XPOSITION, 27);
  EXPECT_EQ(ACTOR[1].YPOSITION, 18);
  EXPECT_EQ(LEVELSAVED, FALSE);
}

TEST_F(ActorPlacementTest, PlacementOnAnOccupiedCellRetypesWithoutGrowth) {
  add(5, 3, 4);
  ACTORBUFFER = 9;
  PUTACTOR(px(3), py(4));
  EXPECT_EQ(LEVEL.NUMBERACTORS, 1);
  EXPECT_EQ(ACTOR.size(), 2u);
  EXPECT_EQ(ACTOR[1].ID, 9);
}

TEST_F(ActorPlacementTest, RemoveThenPlaceReusesTheDeletedEntry) {
  add(5, 3, 4);
  add(6, 10, 4);
  // Removal only sets the ID to -1 and leaves the position in place, so the next placement on this
  // cell finds the entry and retypes it. The indices of later entries therefore never shift.
  CLEARACTOR(px(3), py(4));
  EXPECT_EQ(ACTOR[1].ID, -1);
  ACTORBUFFER = 7;
  PUTACTOR(px(3), py(4));
  EXPECT_EQ(LEVEL.NUMBERACTORS, 2);
  EXPECT_EQ(ACTOR[1].ID, 7);
  EXPECT_EQ(ACTOR[2].ID, 6);
}

// The lookup stops at the first entry on the cell, even a deleted one, so type 8 behind it is not
// reached.
TEST_F(ActorPlacementTest, CopyTakesTheTypeOfTheFirstEntryIncludingDeletedOnes) {
  add(-1, 3, 4);
  add(8, 3, 4);
  ACTORBUFFER = 12;
  LEVELSAVED = TRUE;
  COPYACTOR(px(3), py(4));
  EXPECT_EQ(ACTORBUFFER, -1);
  EXPECT_EQ(LEVELSAVED, TRUE);

  ACTORBUFFER = 12;
  COPYACTOR(px(4), py(4)); // nothing there
  EXPECT_EQ(ACTORBUFFER, 12);

  // Placing -1 on an empty cell appends a deleted entry.
  ACTORBUFFER = -1;
  PUTACTOR(px(0), py(0));
  ASSERT_EQ(LEVEL.NUMBERACTORS, 3);
  EXPECT_EQ(ACTOR[3].ID, -1);
}

// Entry 2 stays out of reach as long as entry 1 sits on the same cell, whether entry 1 is live or
// deleted.
TEST_F(ActorPlacementTest, TwoFileActorsOnOneCellTheEarlierOneActs) {
  add(11, 6, 6);
  add(22, 6, 6);
  COPYACTOR(px(6), py(6));
  EXPECT_EQ(ACTORBUFFER, 11);

  CLEARACTOR(px(6), py(6));
  CLEARACTOR(px(6), py(6)); // finds the same deleted entry again
  EXPECT_EQ(ACTOR[1].ID, -1);
  EXPECT_EQ(ACTOR[2].ID, 22);

  ACTORBUFFER = 33;
  PUTACTOR(px(6), py(6));
  EXPECT_EQ(ACTOR[1].ID, 33);
  EXPECT_EQ(ACTOR[2].ID, 22);
  EXPECT_EQ(LEVEL.NUMBERACTORS, 2);
}

TEST_F(ActorPlacementTest, OnlyTheAnchorCellCounts) {
  add(11, 6, 6);
  CLEARACTOR(px(7), py(6));
  CLEARACTOR(px(6), py(5));
  EXPECT_EQ(ACTOR[1].ID, 11);
}

// Nothing changes, so the level stays as saved.
TEST_F(ActorPlacementTest, RemovalOnAnEmptyCellChangesNothingAndDoesNotRedraw) {
  add(11, 6, 6);
  // The generation would differ after a redraw, so an equal value shows that the screen was left
  // alone.
  const uint64_t before = platform::vga_screen_generation();
  CLEARACTOR(px(20), py(20));
  EXPECT_EQ(LEVELSAVED, TRUE);
  EXPECT_EQ(ACTOR[1].ID, 11);
  EXPECT_EQ(platform::vga_screen_generation(), before);
}

// Pixel row 3 gives 3 / 8 - 2 = -2. A row above the map is stored as it is, unlike a cell to the
// right of or below the map, which is refused.
TEST_F(ActorPlacementTest, ViewRowAboveTheMapGivesANegativeRow) {
  // The text line lies above the view: y 0..15 is view row -2 and -1.
  PUTACTOR(px(1), 3);
  ASSERT_EQ(LEVEL.NUMBERACTORS, 1);
  EXPECT_EQ(ACTOR[1].YPOSITION, -2);
}

TEST_F(ActorPlacementTest, AClickBesideOrBelowTheMapPlacesNothing) {
  struct Case {
    const char* what;
    uint16_t width, height;
    int16_t top;     // LEVELPOSITION.Y
    int column, row; // view cell clicked
    bool placed;
  };
  // Each limit is tried on both sides. With the view's top at row 10, view row 53 is map row 63,
  // the last of 64, and view row 54 is row 64, already outside.
  const Case cases[] = {
      {"last column of a 64-wide map", 64, 512, 0, 63, 5, true},
      {"first view column past a 64-wide map", 64, 512, 0, 64, 5, false},
      {"last view column past a 64-wide map", 64, 512, 0, 79, 5, false},
      {"last row of a 512-wide map", 512, 64, 10, 3, 53, true},
      {"first view row below a 512-wide map", 512, 64, 10, 3, 54, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LEVEL.XLENGTH = c.width;
    LEVEL.YLENGTH = c.height;
    LEVELPOSITION.X = 0;
    LEVELPOSITION.Y = c.top;
    ACTOR.assign(1, ACTORRECORD{});
    LEVEL.NUMBERACTORS = 0;
    LEVELSAVED = TRUE;
    ACTORBUFFER = 42;
    PUTACTOR(px(c.column), py(c.row));
    EXPECT_EQ(LEVEL.NUMBERACTORS, c.placed ? 1 : 0);
    EXPECT_EQ(ACTOR.size(), c.placed ? 2u : 1u);
    EXPECT_EQ(LEVELSAVED, c.placed ? FALSE : TRUE);
  }
}

TEST_F(ActorPlacementTest, ActorsAForeignFilePutBesideTheMapCanStillBeCopiedAndRemoved) {
  LEVEL.XLENGTH = 64;
  LEVEL.YLENGTH = 512;
  add(17, 70, 5);
  ACTORBUFFER = 3;
  // Placement checks the map's bounds before it would retype an entry, while copying and removing
  // go by the entry's position alone.
  PUTACTOR(px(70), py(5)); // no retyping from outside either
  EXPECT_EQ(ACTOR[1].ID, 17);
  COPYACTOR(px(70), py(5));
  EXPECT_EQ(ACTORBUFFER, 17);
  EXPECT_EQ(LEVELSAVED, TRUE);
  CLEARACTOR(px(70), py(5));
  EXPECT_EQ(ACTOR[1].ID, -1);
  EXPECT_EQ(LEVELSAVED, FALSE);
}

class ActorLimitTest : public ActorPlacementTest {
protected:
  void SetUp() override {
    ActorPlacementTest::SetUp();
    ACTOR.assign(MAX_SAVED_ACTORS + 1, ACTORRECORD{1, 0, 0});
    // Spreads the entries so that no two share a cell, 128 to a row from row 60 down. Cell (5, 5)
    // stays free for the test that needs a new entry.
    for (int i = 1; i <= MAX_SAVED_ACTORS; ++i) {
      ACTOR[i].XPOSITION = static_cast<int16_t>(i % 128);
      ACTOR[i].YPOSITION = static_cast<int16_t>(60 + i / 128); // all inside the 256 rows
    }
    ACTOR[0] = ACTORRECORD{};
    LEVEL.NUMBERACTORS = MAX_SAVED_ACTORS;
  }
};

TEST_F(ActorLimitTest, AFullListRefusesANewEntryAndLeavesEverythingAsItWas) {
  test_support::ScriptHost host;
  std::string shown;
  // Runs while the editor waits for a key: it keeps the message before the text line is redrawn,
  // then supplies the key that ends the wait.
  host.on_key_wait = [&] {
    shown = text_row(1);
    platform::keyboard_push(' ');
  };
  ACTORBUFFER = 3;
  PUTACTOR(px(5), py(5));
  EXPECT_EQ(LEVEL.NUMBERACTORS, MAX_SAVED_ACTORS);
  EXPECT_EQ(ACTOR.size(), static_cast<size_t>(MAX_SAVED_ACTORS) + 1);
  EXPECT_EQ(LEVELSAVED, TRUE);
  EXPECT_EQ(shown.rfind("Actor Limit Reached - Press Any Key", 0), 0u) << shown;
  EXPECT_EQ(platform::keyboard_pending(), 0u);
  // After the key the usual text line is back.
  EXPECT_EQ(text_row(1).rfind("Tavix Edit", 0), 0u) << text_row(1);
}

TEST_F(ActorLimitTest, AFullListStillRetypesAndReusesEntries) {
  const int16_t x = ACTOR[MAX_SAVED_ACTORS].XPOSITION;
  const int16_t y = ACTOR[MAX_SAVED_ACTORS].YPOSITION;
  // Scrolls the last entry's cell to the view's top left corner, so that view cell (0, 0) hits it.
  // Retyping needs no new entry, so the limit does not apply.
  LEVELPOSITION.X = x;
  LEVELPOSITION.Y = y;
  CLEARACTOR(px(0), py(0));
  EXPECT_EQ(ACTOR[MAX_SAVED_ACTORS].ID, -1);
  ACTORBUFFER = 4;
  PUTACTOR(px(0), py(0));
  EXPECT_EQ(ACTOR[MAX_SAVED_ACTORS].ID, 4);
  EXPECT_EQ(LEVEL.NUMBERACTORS, MAX_SAVED_ACTORS);
  EXPECT_EQ(platform::keyboard_pending(), 0u);
}

} // namespace
} // namespace tavix
