/*
 * Checks how a file path given at start is turned into an episode, a level and a folder, or into a
 * refusal. Real files are created in a folder under the test directory, since the outcome depends
 * on the name, on what exists on disk and on an optional --dir. The result carries either a start
 * or a one-line refusal, and the tests look at both.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "host/level_argument.h"
#include "model/level_names.h"
#include "support/editor_fixture.h"

namespace {
namespace fs = std::filesystem;

class LevelArgumentTest : public tavix::test_support::EditorTest {
protected:
  // The space in the name makes sure that such paths work too.
  fs::path game() { return dir() / "my game"; }
  // The content is a dummy and no real level, so an accepted file shows that its data is not
  // examined.
  fs::path put(const std::string& name) {
    fs::create_directories(game());
    std::ofstream(game() / name, std::ios::binary) << "level";
    return game() / name;
  }
};

TEST_F(LevelArgumentTest, ALevelFileSelectsItsLevelInItsFolder) {
  // The letter gives the episode and the number the level. Bonus files continue an episode's
  // count: bonus1 and bonus2 are levels 12 and 13 of episode 1, while bonus4 is level 12 of
  // episode 2.
  const struct {
    const char* name;
    int episode, level;
  } cases[] = {
      {"A1.mni", 1, 1},      {"B3.mni", 2, 3},      {"C10.mni", 3, 10}, {"A11.mni", 1, 11},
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

TEST_F(LevelArgumentTest, AnyLetterCaseNamesTheLevelWhereTheEditorFindsIt) {
  const host::LevelArgument upper = host::check_level_argument(put("BONUS3.MNI"), std::nullopt);
#ifdef _WIN32
  ASSERT_TRUE(upper.start) << upper.refusal; // names are the same in any case
  EXPECT_EQ(upper.start->episode, 2);
  EXPECT_EQ(upper.start->level, 11);
#else
  // The editor reads bonus3.mni, which on this system is another name.
  EXPECT_FALSE(upper.start);
  EXPECT_NE(upper.refusal.find("bonus3.mni"), std::string::npos) << upper.refusal;
#endif
  // Only the name is examined here, with no file behind it, so the result is the same on every
  // system.
  const std::optional<tavix::LevelNumber> lower = tavix::level_of_file_name("b3.MnI");
  ASSERT_TRUE(lower);
  EXPECT_EQ(lower->episode, 2);
  EXPECT_EQ(lower->level, 3);
}

} // namespace
