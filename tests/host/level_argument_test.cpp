#include <gtest/gtest.h>

#include <fstream>

#include "host/level_argument.h"
#include "model/level_names.h"
#include "support/editor_fixture.h"

namespace {
namespace fs = std::filesystem;

class LevelArgumentTest : public tavix::test_support::EditorTest {
protected:
  // "my game" holds the game's files, in upper case as the game's disks have them.
  void SetUp() override {
    EditorTest::SetUp();
    for (const char* resource :
         {"TILES.MNI", "MASKTILE.MNI", "ACTRINFO.MNI", "ACTORS.MNI", "FONTS.MNI", "PLAYERS.MNI"})
      put(resource);
  }
  fs::path game() { return dir() / "my game"; }
  fs::path put(const std::string& name, const fs::path& folder = {}) {
    const fs::path where = folder.empty() ? game() : folder;
    fs::create_directories(where);
    std::ofstream(where / name, std::ios::binary) << "level";
    return where / name;
  }
};

TEST_F(LevelArgumentTest, ALevelFileSelectsItsLevelInItsFolder) {
  const struct {
    const char* name;
    int episode, level;
  } cases[] = {
      {"A1.mni", 1, 1},      {"B3.mni", 2, 3},      {"C10.mni", 3, 10},    {"A11.mni", 1, 11},
      {"bonus1.mni", 1, 12}, {"bonus2.mni", 1, 13}, {"bonus4.mni", 2, 12}, {"bonus6.mni", 3, 12},
  };
  for (const auto& c : cases) {
    const host::LevelArgument checked = host::check_level_argument(put(c.name), std::nullopt);
    ASSERT_TRUE(checked.start) << c.name << ": " << checked.refusal;
    EXPECT_EQ(checked.start->episode, c.episode) << c.name;
    EXPECT_EQ(checked.start->level, c.level) << c.name;
    EXPECT_TRUE(fs::equivalent(checked.start->folder, game())) << c.name;
  }
  // --dir naming the same folder, by another spelling of its path.
  const host::LevelArgument agreeing =
      host::check_level_argument(put("B3.mni"), game() / ".." / "my game");
  EXPECT_TRUE(agreeing.start) << agreeing.refusal;
}

TEST_F(LevelArgumentTest, OtherFilesAreRefusedWithOneLineSayingWhy) {
  put("tiles.mni");
  put("B12.mni"); // episode 2 has bonus4.mni as its 12th level
  put("A0.mni");
  // A directory with a valid level name, which must be refused although the path exists.
  fs::create_directories(game() / "A2.mni");
  fs::create_directories(dir() / "other");
  // Valid by itself, so only the differing --dir can be the reason for its refusal.
  put("A1.mni");
  // notes.txt and C3.mni are never created. The first is still refused for its name, so the name
  // is judged before the file is looked for.
  const struct {
    fs::path file;
    std::optional<fs::path> dir;
    const char* because;
  } cases[] = {
      {game() / "tiles.mni", std::nullopt, "graphics file"},
      {game() / "B12.mni", std::nullopt, "not a level's name"},
      {game() / "A0.mni", std::nullopt, "not a level's name"},
      {game() / "notes.txt", std::nullopt, "not a level's name"},
      {game() / "C3.mni", std::nullopt, "no such file"},
      {game() / "A2.mni", std::nullopt, "not a file"},
      {game() / "A1.mni", dir() / "other", "--dir"},
  };
  for (const auto& c : cases) {
    const host::LevelArgument checked = host::check_level_argument(c.file, c.dir);
    EXPECT_FALSE(checked.start) << c.file;
    EXPECT_NE(checked.refusal.find(c.because), std::string::npos) << checked.refusal;
    EXPECT_EQ(checked.refusal.find('\n'), std::string::npos) << checked.refusal;
    // rfind with position 0 tests for a prefix: the refusal must begin with the path as it was
    // given.
    EXPECT_EQ(checked.refusal.rfind(c.file.u8string(), 0), 0u) << checked.refusal;
  }
}

// The editor finds the level by its own name in any letter case, as DOS does: "c2.mni",
// "BONUS3.MNI" or "a1.MNI" opens that level on every system.
TEST_F(LevelArgumentTest, AnyLetterCaseNamesTheLevelWhereTheEditorFindsIt) {
  const struct {
    const char* name;
    int episode, level;
  } cases[] = {{"c2.mni", 3, 2}, {"BONUS3.MNI", 2, 11}, {"a1.MNI", 1, 1}};
  for (const auto& c : cases) {
    const host::LevelArgument checked = host::check_level_argument(put(c.name), std::nullopt);
    ASSERT_TRUE(checked.start) << c.name << ": " << checked.refusal;
    EXPECT_EQ(checked.start->episode, c.episode) << c.name;
    EXPECT_EQ(checked.start->level, c.level) << c.name;
  }
  // The name typed finds the file in its folder whatever the case on disk.
  put("C5.MNI");
  const host::LevelArgument typed = host::check_level_argument(game() / "c5.mni", std::nullopt);
  ASSERT_TRUE(typed.start) << typed.refusal;
  EXPECT_EQ(typed.start->level, 5);
  const std::optional<tavix::LevelNumber> lower = tavix::level_of_file_name("b3.MnI");
  ASSERT_TRUE(lower);
  EXPECT_EQ(lower->episode, 2);
  EXPECT_EQ(lower->level, 3);
}

// A level with no game files beside it cannot open: refused before any window, naming the
// first resource file the folder lacks (or that it does not exist).
TEST_F(LevelArgumentTest, ALevelWithoutTheGameFilesBesideItIsRefused) {
  const fs::path lone = put("B3.mni", dir() / "somewhere");
  const host::LevelArgument checked = host::check_level_argument(lone, std::nullopt);
  EXPECT_FALSE(checked.start);
  EXPECT_NE(checked.refusal.find("holds no tiles.mni"), std::string::npos) << checked.refusal;
  EXPECT_EQ(checked.refusal.find('\n'), std::string::npos) << checked.refusal;
  put("tiles.mni", dir() / "somewhere");
  EXPECT_NE(host::check_level_argument(lone, std::nullopt).refusal.find("holds no masktile.mni"),
            std::string::npos);
}

TEST_F(LevelArgumentTest, TheHintOnLevelNamesFollowsEachEpisodesLevels) {
  const std::string refusal = host::check_level_argument(put("B11.mni"), std::nullopt).refusal;
  for (const char* part : {"A1.mni to A11.mni, bonus1.mni and bonus2.mni",
                           "B1.mni to B10.mni, bonus3.mni and bonus4.mni",
                           "C1.mni to C10.mni, bonus5.mni and bonus6.mni"})
    EXPECT_NE(refusal.find(part), std::string::npos) << refusal;
}

} // namespace
