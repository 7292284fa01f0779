#include <string>

#include "model/globals.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

using PickerCommandsTest = EditorRunTest;

// Inside a picker the pointer is confined to it; afterwards it is back in the level view.
TEST_F(PickerCommandsTest, PointerIsPlacedAndConfinedAroundEachPicker) {
  struct Case {
    const char* key;
    const char* leave; // the mouse steps that end the picker
    const char* pointer_inside;
  };
  const Case cases[] = {
      {"1", "mouse 200 100 r\nmouse 210 110 r\nmouse 210 110\n",
       "{\"x\": 312, \"y\": 232, \"visible\": true, \"range\": [160, 480, 40, 440]}"},
      {"2", "mouse 200 120 r\nmouse 210 130 r\nmouse 210 130\n",
       "{\"x\": 312, \"y\": 232, \"visible\": true, \"range\": [160, 480, 106, 302]}"},
      {"3", "mouse 300 5 l\nmouse 300 5\n", "\"range\": [0, 639, 0, 479]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_EQ(run(std::string("mouse 300 200\n" EVENT_HANDLED "key ") + c.key + "\n" + SETTLE +
                  "dump inside.json\n" + c.leave + SETTLE + "dump after.json\n"),
              RAN_OUT);
    const std::string inside = dump_field("inside.json", "pointer");
    EXPECT_NE(inside.find(c.pointer_inside), std::string::npos) << inside;
    const std::string after = dump_field("after.json", "pointer");
    EXPECT_NE(after.find("\"visible\": true, \"range\": [0, 639, 16, 479]"), std::string::npos)
        << after;
    expect_view_is_current(); // the picker is gone from the screen
  }
}

// The actor picker covers the whole screen: the text line is drawn again after it.
TEST_F(PickerCommandsTest, ActorPickerGivesBackTheTextLine) {
  ASSERT_EQ(run("key 3\n" + std::string(SETTLE) + "mouse 40 5 l\nmouse 40 5\n" + SETTLE), RAN_OUT);
  EXPECT_EQ(text_row(1).substr(0, 37), "Tavix Edit 1.0      Edit Mode: Tiles ");
  EXPECT_NE(ACTORBUFFER, 0); // the second cell of the grid is not the hero
}

} // namespace
} // namespace tavix::test_support
