#include <filesystem>

#include "model/globals.h"
#include "platform/mouse.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

using EditorStartTest = EditorRunTest;

TEST_F(EditorStartTest, OpensLevelOneOfEpisodeOneWithThePointerConfinedToTheView) {
  ASSERT_EQ(run("wait 4\ndump start.json\n"), RAN_OUT);

  const platform::MouseState& mouse = platform::mouse_state();
  EXPECT_TRUE(platform::mouse_pointer_visible());
  EXPECT_EQ(mouse.xmin, 0);
  EXPECT_EQ(mouse.xmax, 639);
  EXPECT_EQ(mouse.ymin, 16);
  EXPECT_EQ(mouse.ymax, 479);
  EXPECT_EQ(TAVIX.EPISODE, 1);
  EXPECT_EQ(TAVIX.LEVEL, 1);
  const LevelFile file = level_file("A1.mni");
  EXPECT_EQ(LEVEL.XLENGTH, file.header.XLENGTH);
  EXPECT_EQ(LEVELDATA, file.map);
  EXPECT_EQ(LEVELSAVED, TRUE);
  EXPECT_EQ(EDITMODE, TILES);
  for (int entry = 0; entry < BUFFER_ENTRIES; ++entry) ASSERT_EQ(BUFFER[entry], -1);
  // The load cleared the screen after the text line was drawn; only the coordinates, for a
  // pointer that has left the first cell, are written into it by the main loop.
  EXPECT_EQ(text_row(1).substr(0, 40), std::string(40, ' '));

  EXPECT_EQ(dump_field("start.json", "episode"), "1");
  EXPECT_EQ(dump_field("start.json", "level"), "1");
  EXPECT_EQ(dump_field("start.json", "editmode"), "\"TILES\"");
  EXPECT_EQ(dump_field("start.json", "brush"), "[]");
  const std::string pointer = dump_field("start.json", "pointer");
  EXPECT_NE(pointer.find("\"visible\": true"), std::string::npos) << pointer;
  EXPECT_NE(pointer.find("\"range\": [0, 639, 16, 479]"), std::string::npos) << pointer;
}

// The level is opened after the pointer is shown and before it is confined.
TEST_F(EditorStartTest, MissingFirstLevelIsReportedBeforeThePointerIsConfined) {
  std::filesystem::remove(dir() / "A1.mni");
  ASSERT_EQ(run(""), RAN_OUT); // waiting for the key of the not-found message

  EXPECT_EQ(text_from(1, 1), "File Not Found - Press any key");
  EXPECT_TRUE(platform::mouse_pointer_visible());
  EXPECT_EQ(platform::mouse_state().ymin, 0);
}

TEST_F(EditorStartTest, WithoutAMouseTheProgramEndsAfterAKey) {
  ASSERT_EQ(run("", false), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Loading...");
  EXPECT_EQ(text_from(2, 1), "No mouse was detected");
  EXPECT_EQ(text_from(3, 1), "");
  EXPECT_EQ(text_from(4, 1), "press any key");
  EXPECT_FALSE(platform::mouse_pointer_visible());
  EXPECT_EQ(TAVIX.LEVEL, 1); // start-up ran, nothing was loaded
  EXPECT_EQ(LEVEL.XLENGTH, 0);

  EXPECT_EQ(run("key x\n", false), ENDED);
}

TEST_F(EditorStartTest, MissingResourceFileEndsTheProgramAfterAKey) {
  std::filesystem::remove(dir() / "fonts.mni");
  ASSERT_EQ(run(""), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Loading...");
  EXPECT_EQ(text_row(2).substr(0, 28), "fonts.mni      not found    ");
  EXPECT_EQ(text_from(4, 1), "press any key to end");

  EXPECT_EQ(run("key x\n"), ENDED);
  EXPECT_FALSE(file_exists("fonts.mni"));
}

} // namespace
} // namespace tavix::test_support
