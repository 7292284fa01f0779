// A file dropped on the window, as the script's drop step hands it over: a level opens as "L"
// would open it, in its own folder when it lies in another game folder; anything else leaves
// one line on the text line and the editor as it was.
#include <filesystem>
#include <string>

#include "model/globals.h"
#include "platform/files.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

namespace fs = std::filesystem;

// A drop is taken by the main loop's next pass, which then loads the level.
#define DROP_HANDLED "wait 8\n"

class DroppedFileTest : public EditorRunTest {
protected:
  // A second game folder, its B3.mni a copy of C1.mni.
  fs::path other_game() const {
    const fs::path other = dir() / "other game";
    fs::create_directories(other);
    for (const fs::directory_entry& entry : fs::directory_iterator(dir()))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), other / entry.path().filename());
    fs::copy_file(other / "C1.mni", other / "B3.mni");
    return other;
  }
};

TEST_F(DroppedFileTest, ALevelOfTheFolderOpensAsLoadWouldOpenIt) {
  ASSERT_EQ(run(EDITOR_STARTED "key e\n" EVENT_HANDLED "drop B1.mni\n" DROP_HANDLED), RAN_OUT);
  EXPECT_EQ(TAVIX.EPISODE, 2);
  EXPECT_EQ(TAVIX.LEVEL, 1);
  EXPECT_EQ(EDITMODE, TILES);
  EXPECT_EQ(LEVELDATA, level_file("B1.mni").map);
}

TEST_F(DroppedFileTest, UnsavedChangesAreOfferedForSavingFirst) {
  const LevelFile original = level_file("A1.mni");
  ASSERT_EQ(run(std::string(EDITOR_STARTED) + PAINT_CELL + "drop B1.mni\n" DROP_HANDLED), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Save Y/N");
  ASSERT_EQ(run(std::string(EDITOR_STARTED) + PAINT_CELL +
                "drop B1.mni\n" DROP_HANDLED "line y\n" DROP_HANDLED),
            RAN_OUT);
  EXPECT_EQ(TAVIX.EPISODE, 2);
  EXPECT_EQ(level_file("A1.mni").map, painted_cell(original.map, original.header.XLENGTH));
}

TEST_F(DroppedFileTest, ALevelOfAnotherGameFolderSwitchesToIt) {
  const fs::path other = other_game();
  ASSERT_EQ(run(EDITOR_STARTED "drop other game/B3.mni\n" DROP_HANDLED), RAN_OUT);
  EXPECT_TRUE(fs::equivalent(platform::files_directory(), other));
  EXPECT_EQ(TAVIX.EPISODE, 2);
  EXPECT_EQ(TAVIX.LEVEL, 3);
  EXPECT_EQ(LEVELDATA, level_file("C1.mni").map);
  // Saved into that folder, not the first one.
  ASSERT_EQ(
      run(EDITOR_STARTED "drop other game/B3.mni\n" DROP_HANDLED "key s\nline y\n" DROP_HANDLED),
      RAN_OUT);
  EXPECT_FALSE(file_exists("B3.mni"));
}

TEST_F(DroppedFileTest, AnythingElseIsOneLineAndChangesNothing) {
  fs::create_directories(dir() / "empty");
  fs::copy_file(dir() / "B1.mni", dir() / "empty" / "B1.mni");
  struct Case {
    const char* dropped;
    const char* said;
  };
  const Case cases[] = {
      {"tiles.mni", "a graphics file of the game"},
      {"LIBRARY.TVX", "not a level's name"},
      {"C3.mni", "no such file"},
      {"empty/B1.mni", "no game files beside it"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run(EDITOR_STARTED "key e\n" EVENT_HANDLED "drop " + std::string(c.dropped) +
                  "\n" DROP_HANDLED),
              RAN_OUT);
    EXPECT_NE(text_row(1).find(c.said), std::string::npos) << c.dropped << ": " << text_row(1);
    // The file's name, not its whole path, which the text line has no room for.
    const std::string name = fs::path(c.dropped).filename().string();
    EXPECT_EQ(text_row(1).rfind(name + ": ", 0), 0u) << text_row(1);
    EXPECT_EQ(TAVIX.EPISODE, 1);
    EXPECT_EQ(EDITMODE, ACTORS);
    EXPECT_TRUE(fs::equivalent(platform::files_directory(), dir()));
  }
}

// A long reason is cut to the 78 columns the text line clears, never into its last two.
TEST_F(DroppedFileTest, ALongReasonFillsTheTextLineButItsLastColumns) {
  const std::string name = std::string(90, 'a') + ".mni";
  write_file(name, read_file("A1.mni"));
  ASSERT_EQ(run(EDITOR_STARTED "drop " + name + "\n" DROP_HANDLED), RAN_OUT);
  const std::string shown = text_row(1);
  EXPECT_NE(shown[77], ' ') << shown;
  EXPECT_EQ(shown.substr(78), "  ") << shown;
  EXPECT_EQ(TAVIX.LEVEL, 1);
}

} // namespace
} // namespace tavix::test_support
