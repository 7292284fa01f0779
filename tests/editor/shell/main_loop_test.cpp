// One pass of the main loop, driven directly: keys pushed into the keyboard buffer and the
// pointer set on the machine, no host (a pass never waits).
#include <algorithm>
#include <string>

#include "editor/shell/main_loop.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "model/startup.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/vga.h"
#include "support/editor_fixture.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

constexpr uint16_t LEFT = 1;
constexpr uint16_t RIGHT = 2;

class MainLoopPassTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    initialise_globals();
    LEVEL.XLENGTH = 256;
    LEVEL.YLENGTH = 128;
    ACTOR.assign(1, ACTORRECORD{});
    LEVEL.NUMBERACTORS = 0;
    LEVELSAVED = TRUE;
  }
  static void pass(uint8_t character, uint8_t scan_code = 0) {
    platform::keyboard_push(character, scan_code);
    INTERFACE();
  }
  static void pointer(int x, int y, uint16_t buttons) {
    platform::mouse_host_move(x, y);
    platform::mouse_host_buttons(buttons);
  }
  static void add_actor(int16_t id, int16_t column, int16_t row) {
    ACTOR.push_back({id, column, row});
    LEVEL.NUMBERACTORS = static_cast<int16_t>(ACTOR.size() - 1);
  }
};

TEST_F(MainLoopPassTest, ArrowKeysScrollAndPlainLettersDoNot) {
  struct Case {
    const char* name;
    uint8_t character, scan_code;
    int16_t x;
    int32_t y;
  };
  const Case cases[] = {
      {"right", 0, 'M', 60, 30},
      {"down", 0, 'P', 40, 45},
      {"up", 0, 'H', 40, 15},
      {"left", 0, 'K', 20, 30},
      {"lower-case right", 0, 'm', 60, 30},
      {"lower-case down", 0, 'p', 40, 45},
      {"lower-case up", 0, 'h', 40, 15},
      {"lower-case left", 0, 'k', 20, 30},
      {"plain M", 'M', 0, 40, 30},
      {"plain P", 'P', 0, 40, 30},
      {"plain K", 'K', 0, 40, 30},
      {"plain m", 'm', 0, 40, 30},
      {"other extended key", 0, 'G', 40, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LEVELPOSITION.X = 40;
    LEVELPOSITION.Y = 30;
    pass(c.character, c.scan_code);
    EXPECT_EQ(LEVELPOSITION.X, c.x);
    EXPECT_EQ(LEVELPOSITION.Y, c.y);
    EXPECT_EQ(platform::keyboard_pending(), 0u);
  }
}

TEST_F(MainLoopPassTest, ASwitchesActorDrawingAndESwitchesTheEditMode) {
  pass('a');
  EXPECT_EQ(ACTORSON, FALSE);
  pass('A');
  EXPECT_EQ(ACTORSON, TRUE);

  pass('e');
  EXPECT_EQ(EDITMODE, ACTORS);
  EXPECT_EQ(text_row(1).substr(20, 17), "Edit Mode: Actors");
  pass('E');
  EXPECT_EQ(EDITMODE, TILES);
  EXPECT_EQ(text_row(1).substr(20, 17), "Edit Mode: Tiles ");
}

// "A" shows the change at once: the sample level's actors leave the view and come back.
using ActorDrawingRunTest = EditorRunTest;
TEST_F(ActorDrawingRunTest, AHidesAndShowsTheActorsAtOnce) {
  ASSERT_EQ(run(SETTLE), RAN_OUT);
  const std::vector<uint8_t> with_actors = view_pixels();
  ASSERT_EQ(run(std::string("key a\n") + SETTLE), RAN_OUT);
  EXPECT_EQ(ACTORSON, FALSE);
  EXPECT_TRUE(view_pixels() != with_actors);
  ASSERT_EQ(run(std::string("key a\n") + SETTLE + "key a\n" + SETTLE), RAN_OUT);
  EXPECT_TRUE(view_pixels() == with_actors);
}

// The drag of a block copy draws the level without its actors; when the button is let go the
// view is whole again, actors and all.
TEST_F(ActorDrawingRunTest, ABlockCopyLeavesTheViewAsItWas) {
  ASSERT_EQ(run(std::string("mouse 16 32\n") + SETTLE), RAN_OUT);
  const std::vector<uint8_t> before = view_pixels();
  ASSERT_EQ(run(std::string("mouse 0 16 r\n" EVENT_HANDLED "mouse 16 32 r\n" EVENT_HANDLED
                            "mouse 16 32\n") +
                SETTLE),
            RAN_OUT);
  EXPECT_EQ(ACTORSON, TRUE);
  EXPECT_TRUE(view_pixels() == before);

  // While the button is held the view has no actors: below the dragged frame it is the
  // view that "A" gives.
  ASSERT_EQ(run(std::string("key a\n") + SETTLE + "mouse 16 32\n" + SETTLE), RAN_OUT);
  const std::vector<uint8_t> without_actors = view_pixels();
  ASSERT_NE(without_actors, before);
  ASSERT_EQ(run("mouse 0 16 r\n" EVENT_HANDLED "mouse 16 32 r\n" + std::string(SETTLE)), RAN_OUT);
  const std::vector<uint8_t> dragging = view_pixels();
  const size_t below_the_frame = 640 * 48;
  EXPECT_TRUE(std::equal(dragging.begin() + below_the_frame, dragging.end(),
                         without_actors.begin() + below_the_frame));
}

// The mouse action of a pass uses the edit mode "E" has just set.
TEST_F(MainLoopPassTest, EWithTheLeftButtonHeldPlacesAnActorInTheSamePass) {
  ACTORBUFFER = 9;
  pointer(100, 100, LEFT);
  pass('e');
  ASSERT_EQ(LEVEL.NUMBERACTORS, 1);
  EXPECT_EQ(ACTOR[1].ID, 9);
  EXPECT_EQ(ACTOR[1].XPOSITION, 12);
  EXPECT_EQ(ACTOR[1].YPOSITION, 10);
}

// "C" is tested after the mouse read and before the buttons: the copied type is the one the
// held left button then places.
TEST_F(MainLoopPassTest, CCopiesBeforeTheLeftButtonPlaces) {
  EDITMODE = ACTORS;
  ACTORBUFFER = 3;
  add_actor(7, 12, 10);
  pointer(100, 100, LEFT);
  pass('c');
  EXPECT_EQ(ACTORBUFFER, 7);
  EXPECT_EQ(ACTOR[1].ID, 7);
  EXPECT_EQ(LEVEL.NUMBERACTORS, 1);
}

TEST_F(MainLoopPassTest, COnlyCopiesInActorsMode) {
  ACTORBUFFER = 3;
  add_actor(7, 12, 10);
  pointer(100, 100, 0);
  pass('c');
  EXPECT_EQ(ACTORBUFFER, 3);
}

// Both buttons in ACTORS mode: placement first, then removal, at the same cell.
TEST_F(MainLoopPassTest, BothButtonsInActorsModePlaceThenRemove) {
  EDITMODE = ACTORS;
  ACTORBUFFER = 4;
  pointer(200, 300, LEFT | RIGHT);
  INTERFACE();
  ASSERT_EQ(LEVEL.NUMBERACTORS, 1);
  EXPECT_EQ(ACTOR[1].ID, -1);
  EXPECT_EQ(ACTOR[1].XPOSITION, 25);
  EXPECT_EQ(ACTOR[1].YPOSITION, 35);
}

TEST_F(MainLoopPassTest, MiddleButtonAndMixedStatesDoNothing) {
  EDITMODE = ACTORS;
  for (uint16_t buttons : {4, 5, 6, 7}) {
    SCOPED_TRACE(buttons);
    pointer(200, 300, buttons);
    INTERFACE();
    EXPECT_EQ(LEVEL.NUMBERACTORS, 0);
    EXPECT_EQ(LEVELSAVED, TRUE);
  }
}

// What one press changes is one step: a held left button, or a held right one in ACTORS
// mode, keeps it open; anything else ends it.
TEST_F(MainLoopPassTest, StepStaysOpenOnlyWhileAnEditingButtonIsHeld) {
  struct Case {
    const char* name;
    uint8_t mode;
    uint16_t buttons;
    bool open;
  };
  const Case cases[] = {
      {"left in tiles", TILES, LEFT, true},        {"released", TILES, 0, false},
      {"left and middle", TILES, LEFT | 4, false}, {"left in actors", ACTORS, LEFT, true},
      {"right in actors", ACTORS, 2, true},        {"middle in actors", ACTORS, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EDITMODE = c.mode;
    level_history.clear();
    level_history.note_cell(open_level(), 0); // a stroke under way
    LEVELDATA[0] = static_cast<uint16_t>(LEVELDATA[0] + 8);
    pointer(100, 100, c.buttons);
    INTERFACE();
    EXPECT_EQ(level_history.step_open(), c.open);
  }
}

// With nothing to take back or put back, "U", "R", Ctrl+Z and Ctrl+Y draw nothing; with a
// stroke to take back, "U" changes the map and draws it.
TEST_F(MainLoopPassTest, UndoAndRedoWithNothingToChangeDrawNothing) {
  pointer(100, 100, 0);
  INTERFACE(); // the coordinates are shown; the same pointer cell prints nothing more
  for (const uint8_t key : {uint8_t{'u'}, uint8_t{'R'}, uint8_t{26}, uint8_t{25}}) {
    SCOPED_TRACE(key);
    const uint64_t generation = platform::vga_screen_generation();
    pass(key);
    EXPECT_EQ(platform::vga_screen_generation(), generation);
  }
  LEVELDATA[3] = 8;
  level_history.note_cell(open_level(), 3);
  LEVELDATA[3] = 16;
  level_history.end_step(open_level());
  const uint64_t generation = platform::vga_screen_generation();
  pass(26);
  EXPECT_EQ(LEVELDATA[3], 8);
  EXPECT_NE(platform::vga_screen_generation(), generation);
}

TEST_F(MainLoopPassTest, PassShowsTheCoordinatesOfThePointer) {
  LEVELPOSITION.X = 20;
  pointer(639, 479, 0);
  INTERFACE();
  EXPECT_EQ(text_row(1).substr(40, 13), "X,Y: 99 , 57 ");
}

} // namespace
} // namespace tavix::test_support
