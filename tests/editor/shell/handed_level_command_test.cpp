// A file handed over that is no level of a game folder: its one line stays on the text line
// until a key, then the main screen's line is back and nothing else changed.
#include <string>

#include "model/globals.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

using HandedLevelCommandTest = EditorRunTest;

TEST_F(HandedLevelCommandTest, ARefusedFileIsToldUntilAKey) {
  const std::string dropped =
      EDITOR_STARTED "mouse 300 300\n" EVENT_HANDLED "drop tiles.mni\nwait 8\n";
  ASSERT_EQ(run(dropped), RAN_OUT);
  EXPECT_NE(text_row(1).find("tiles.mni"), std::string::npos) << text_row(1);
  ASSERT_EQ(run(dropped + "key x\n" EVENT_HANDLED "mouse 310 300\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(text_from(1, 1),
            "Tavix Edit 1.0      Edit Mode: Tiles    X,Y: 38 , 35       Press H For Help");
  EXPECT_EQ(TAVIX.LEVEL, 1);
  EXPECT_EQ(LEVELDATA, level_file("A1.mni").map);
}

} // namespace
} // namespace tavix::test_support
