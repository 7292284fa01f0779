// Every command of the main loop gives the pointer back: once it is done (its page left, its
// question answered, its drag ended), the pointer shows over the level again.
#include <string>

#include "platform/mouse.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

using PointerAfterCommandsTest = EditorRunTest;

// Each case is a complete script that opens a command and also leaves it. The loop adds the same
// last pointer move to every script, so the visibility check does not depend on where the command
// left the pointer.
TEST_F(PointerAfterCommandsTest, ThePointerShowsAgainAfterEachCommand) {
  const std::string pointed = EDITOR_STARTED "mouse 300 300\n" EVENT_HANDLED;
  // For the cases that write the brush to the map (library block, box, fill), which need a tile
  // picked first.
  const std::string picked = std::string(PICK_TILE_41) + "mouse 300 300\n" EVENT_HANDLED;
  // Press and release are separate steps with EVENT_HANDLED after each, so the button is not let
  // go before the press has been taken.
  const std::string left_click = "mouse 40 40 l\n" EVENT_HANDLED "mouse 40 40\n" EVENT_HANDLED;
  const std::string right_click = "mouse 40 40 r\n" EVENT_HANDLED "mouse 40 40\n" EVENT_HANDLED;
  // "x" is no command of the main loop: it leaves a page that waits for a key and changes nothing
  // if it arrives after the page has gone.
  const std::string key = "key x\n" EVENT_HANDLED;
  struct Case {
    const char* what;
    std::string script;
  };
  // A new case must leave its page by itself: the pointer also shows inside the tile pickers, so
  // the check below cannot tell a picker still open from the level view.
  const Case cases[] = {
      {"tile picker", picked},
      {"masked tile picker", pointed + "key 2\n" EVENT_HANDLED "mouse 171 53 r\n" EVENT_HANDLED
                                       "mouse 173 54\n" EVENT_HANDLED},
      {"actor picker", pointed + "key 3\n" EVENT_HANDLED + left_click},
      {"library left with Esc", pointed + "key 4\n" EVENT_HANDLED "key esc\n" EVENT_HANDLED},
      {"library block copied", pointed + "key 4\n" EVENT_HANDLED + right_click},
      {"library block written",
       picked + "key 4\n" EVENT_HANDLED + left_click + "key esc\n" EVENT_HANDLED},
      {"background", pointed + "key 5\nline 3\nwait 8\n"},
      {"music", pointed + "key 6\nline 3\nwait 8\n"},
      {"level information", pointed + "key i\n" EVENT_HANDLED + key},
      {"help", pointed + "key h\n" EVENT_HANDLED + key},
      {"key list", pointed + "key f1\n" EVENT_HANDLED + key},
      {"overview left by a key", pointed + "key o\n" EVENT_HANDLED + key},
      {"overview left by a click", pointed + "key o\n" EVENT_HANDLED + left_click},
      {"box", picked + "key b\n" EVENT_HANDLED "mouse 17 41 l\n" EVENT_HANDLED
                       "mouse 44 60 l\n" EVENT_HANDLED "mouse 44 60\n" EVENT_HANDLED},
      {"box left with Esc", picked + "key b\n" EVENT_HANDLED "key esc\n" EVENT_HANDLED},
      {"fill", picked + "key f\n" EVENT_HANDLED},
      {"find, no target", pointed + "key g\nline zz\n" EVENT_HANDLED + key},
      {"actor moved", EDITOR_STARTED "key e\n" EVENT_HANDLED "mouse 234 130\n" EVENT_HANDLED
                                     "key d\n" EVENT_HANDLED "mouse 322 178 l\n" EVENT_HANDLED
                                     "mouse 322 178\n" EVENT_HANDLED},
      {"test run, not available", pointed + "key t\n" EVENT_HANDLED + key},
      {"load", pointed + "key l\nline 2\nline 1\nwait 8\n"},
      {"new level", pointed + "key n\nline 2\nwait 8\n"},
      {"save", pointed + "key s\nline y\nwait 8\n" + key},
      {"undo and redo", std::string(PAINT_CELL) + "key u\n" EVENT_HANDLED "key r\n" EVENT_HANDLED},
      {"quit, N", pointed + "key q\nline n\nwait 8\n"},
      {"actors off, edit mode, carrying, outline",
       pointed + "key a\n" EVENT_HANDLED "key e\n" EVENT_HANDLED "key 7\n" EVENT_HANDLED
                 "key v\n" EVENT_HANDLED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // RAN_OUT means the script was used up with the editor still running, which for "quit, N" also
    // shows that the refusal was taken. A different status ends the whole test here, while a
    // hidden pointer below lets the remaining cases run.
    ASSERT_EQ(run(c.script + "mouse 300 300\n" EVENT_HANDLED), RAN_OUT);
    EXPECT_TRUE(platform::mouse_pointer_visible());
  }
}

} // namespace
} // namespace tavix::test_support
