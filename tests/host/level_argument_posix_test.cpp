// Level files named where a case-sensitive system can hold what DOS could not: two files
// that are the same level, and a level reached through a symbolic link.
#include <gtest/gtest.h>

#include <fstream>

#include "host/level_argument.h"
#include "support/editor_fixture.h"

namespace {
namespace fs = std::filesystem;

class LevelArgumentPosixTest : public tavix::test_support::EditorTest {
protected:
  fs::path put(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "level";
    return file;
  }
  void make_game(const fs::path& folder) {
    for (const char* resource :
         {"tiles.mni", "masktile.mni", "actrinfo.mni", "actors.mni", "fonts.mni", "players.mni"})
      put(folder / resource);
  }
};

TEST_F(LevelArgumentPosixTest, TwoFilesThatAreTheSameLevelAreRefusedNamingBoth) {
  make_game(dir() / "game");
  put(dir() / "game" / "A1.MNI");
  const fs::path named = put(dir() / "game" / "a1.MNI");
  const host::LevelArgument checked = host::check_level_argument(named, std::nullopt);
  EXPECT_FALSE(checked.start);
  EXPECT_NE(checked.refusal.find("(A1.MNI, a1.MNI)"), std::string::npos) << checked.refusal;

  // With the exact name among them, another spelling is another file.
  put(dir() / "game" / "A1.mni");
  const std::string refusal = host::check_level_argument(named, std::nullopt).refusal;
  EXPECT_NE(refusal.find("reads this level as A1.mni"), std::string::npos) << refusal;
  EXPECT_TRUE(host::check_level_argument(dir() / "game" / "A1.mni", std::nullopt).start);
}

// A link on the desktop to a level in the game's folder opens it there; a link beside the
// game's files stays in its own folder.
TEST_F(LevelArgumentPosixTest, ALinkFromAFolderWithoutTheGameUsesItsTargetsFolder) {
  make_game(dir() / "game");
  put(dir() / "game" / "B3.MNI");
  fs::create_directories(dir() / "desktop");
  fs::create_symlink(dir() / "game" / "B3.MNI", dir() / "desktop" / "B3.mni");
  const host::LevelArgument checked =
      host::check_level_argument(dir() / "desktop" / "B3.mni", std::nullopt);
  ASSERT_TRUE(checked.start) << checked.refusal;
  EXPECT_TRUE(fs::equivalent(checked.start->folder, dir() / "game"));
  EXPECT_EQ(checked.start->episode, 2);
  EXPECT_EQ(checked.start->level, 3);

  make_game(dir() / "other game");
  fs::create_symlink(dir() / "game" / "B3.MNI", dir() / "other game" / "C1.mni");
  const host::LevelArgument beside =
      host::check_level_argument(dir() / "other game" / "C1.mni", std::nullopt);
  ASSERT_TRUE(beside.start) << beside.refusal;
  EXPECT_TRUE(fs::equivalent(beside.start->folder, dir() / "other game"));
  EXPECT_EQ(beside.start->episode, 3);
}

} // namespace
