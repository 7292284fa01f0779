// A file handed over that is no level of a game folder: its one line stays on the text line
// until a key, then the main screen's line is back and nothing else changed.
#include <string>
#include <vector>

#include "model/globals.h"
#include "model/level_format.h"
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

// A handed level with actors of unknown types is reported as "L" reports it: over the main
// screen's title line, written anew for the level's mode before the level is read.
TEST_F(HandedLevelCommandTest, UnknownActorsAreReportedAfterTheTitleLine) {
  const LevelFile original = level_file("B1.mni");
  const std::vector<ACTORRECORD> actors = {ACTORRECORD{}, ACTORRECORD{9, 3, 3}};
  write_file("B1.mni", encode_level_file(original.header, actors, 1, original.map));
  ASSERT_EQ(run(EDITOR_STARTED "key e\n" EVENT_HANDLED "mouse 300 300\n" EVENT_HANDLED
                               "drop B1.mni\nwait 8\n"),
            RAN_OUT);
  EXPECT_EQ(text_row(1).substr(0, 36), "Tavix Edit 1.0      Edit Mode: Tiles") << text_row(1);
  EXPECT_NE(text_row(1).find("!unknown actor"), std::string::npos) << text_row(1);
}

} // namespace
} // namespace tavix::test_support
