// Levels under git: with the README's attributes and textconv, `git diff` and `git log -p`
// show the rows and actors a session changed. Real git in a scratch repository of the test.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

class LevelGitTest : public EditorRunTest {
protected:
  // A git command in the test's folder, away from the user's and the system's settings.
  int git(const std::string& arguments, const std::string& output = "/dev/null") const {
    const std::string command = "cd '" + dir().string() + "' && GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null git " +
                                arguments + " >'" + output + "' 2>&1";
    return std::system(command.c_str());
  }
  std::string git_output(const std::string& arguments) const {
    const std::string file = (dir() / "git-output.txt").string();
    EXPECT_EQ(git(arguments, file), 0) << arguments << ": " << read_text("git-output.txt");
    return read_text("git-output.txt");
  }
  static std::string ones(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += " 1";
    return out;
  }
  // The lines a patch adds or takes away, without the file headers.
  static std::vector<std::string> changed_lines(const std::string& patch) {
    std::vector<std::string> lines;
    std::istringstream in(patch);
    for (std::string line; std::getline(in, line);)
      if ((line[0] == '+' || line[0] == '-') && line.rfind("+++", 0) && line.rfind("---", 0)) lines.push_back(line);
    return lines;
  }
};

TEST_F(LevelGitTest, GitDiffAndLogShowTheChangedRows) {
  if (std::system("git --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no git";
  const std::string program = std::string(TAVIX_BINARY_DIR) + "/tools/leveltool/tavix-level";
  ASSERT_EQ(git("init -q ."), 0);
  ASSERT_EQ(git("config user.name 'Level Test'"), 0);
  ASSERT_EQ(git("config user.email level-test@example.invalid"), 0);
  ASSERT_EQ(git("config commit.gpgsign false"), 0);
  // The README's three lines.
  {
    std::ofstream attributes(dir() / ".gitattributes");
    attributes << "[ABC][0-9]*.mni diff=tavix\nbonus[1-6].mni diff=tavix\n";
  }
  ASSERT_EQ(git("config diff.tavix.textconv '" + program + " info --text'"), 0);
  ASSERT_EQ(git("add .gitattributes A1.mni tiles.mni"), 0);
  ASSERT_EQ(git("commit -q -m levels"), 0);

  // Tile 41 stamped on cell (12, 10), then saved: one piece of 32 cells of row 10 changes.
  ASSERT_EQ(run(EDITOR_STARTED "key 1\n" EVENT_HANDLED "mouse 171 53 r\n" EVENT_HANDLED "mouse 173 54\n" EVENT_HANDLED
                "mouse 100 100 l\nwait 1\nmouse 100 100\n" EVENT_HANDLED
                "key s\n" EVENT_HANDLED "line y\nwait 8\nkey space\n" EVENT_HANDLED),
            RAN_OUT);
  const std::vector<std::string> diff = changed_lines(git_output("diff"));
  ASSERT_EQ(diff.size(), 2u) << git_output("diff");
  EXPECT_EQ(diff[0], "-row 10 col 0: 9" + ones(31)) << diff[0];
  EXPECT_EQ(diff[1], "+row 10 col 0: 9" + ones(11) + " 41" + ones(19)) << diff[1];

  ASSERT_EQ(git("commit -q -a -m stamp"), 0);
  EXPECT_EQ(changed_lines(git_output("log -p -1 --format=")), diff);
  // Other files named .mni (the graphics) stay binary to git.
  EXPECT_EQ(git_output("check-attr diff tiles.mni"), "tiles.mni: diff: unspecified\n");
}

} // namespace
} // namespace tavix::test_support
