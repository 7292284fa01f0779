// Levels under git: with the README's attributes, textconv and merge driver, `git diff` and
// `git log -p` show the rows and actors a session changed, and `git merge` merges two
// branches that changed one level. Real git in a scratch repository of the test.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "leveltool/level_naming.h"
#include "leveltool/level_tool_run.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

class LevelGitTest : public EditorRunTest {
protected:
  // A git command in the test's folder, away from the user's and the system's settings.
  int git(const std::string& arguments, const std::string& output = "/dev/null") const {
    const std::string command = "cd '" + dir().string() +
                                "' && GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null git " +
                                arguments + " >'" + output + "' 2>&1";
    const int status = std::system(command.c_str());
#ifdef _WIN32
    return status; // the command's own exit code
#else
    return WEXITSTATUS(status);
#endif
  }
  // A repository in the test's folder with the README's lines and the given files committed.
  void init_repository(const std::string& files) const {
    const std::string program = std::string(TAVIX_BINARY_DIR) + "/tools/leveltool/tavix-level";
    ASSERT_EQ(git("init -q -b main ."), 0);
    ASSERT_EQ(git("config user.name 'Level Test'"), 0);
    ASSERT_EQ(git("config user.email level-test@example.invalid"), 0);
    ASSERT_EQ(git("config commit.gpgsign false"), 0);
    {
      std::ofstream attributes(dir() / ".gitattributes");
      attributes
          << "[ABC][0-9]*.mni diff=tavix merge=tavix\nbonus[1-6].mni diff=tavix merge=tavix\n";
    }
    ASSERT_EQ(git("config diff.tavix.textconv '" + program + " info --text'"), 0);
    ASSERT_EQ(git("config merge.tavix.driver '" + program + " merge %O %A %B'"), 0);
    ASSERT_EQ(git("add .gitattributes " + files), 0);
    ASSERT_EQ(git("commit -q -m levels"), 0);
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
      if ((line[0] == '+' || line[0] == '-') && line.rfind("+++", 0) && line.rfind("---", 0))
        lines.push_back(line);
    return lines;
  }
};

TEST_F(LevelGitTest, GitDiffAndLogShowTheChangedRows) {
  if (std::system("git --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no git";
  init_repository("A1.mni tiles.mni");

  // Tile 41 stamped on cell (12, 10), then saved: one piece of 32 cells of row 10 changes.
  ASSERT_EQ(run(EDITOR_STARTED "key 1\n" EVENT_HANDLED "mouse 171 53 r\n" EVENT_HANDLED
                               "mouse 173 54\n" EVENT_HANDLED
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

using Edit = std::function<void(LevelFile&)>;

// Two branches that each changed A1 merged by git.
class LevelMergeTest : public LevelGitTest {
protected:
  void edit_level(const std::string& name, const Edit& edit) const {
    const std::vector<uint8_t> bytes = read_file(name);
    LevelFile level = decode_level_file(bytes.data(), bytes.size());
    edit(level);
    write_file(name, encode_level_file(level.header, level.actors, int(level.actors.size() - 1),
                                       level.map));
  }
  std::string path(const std::string& name) const { return (dir() / name).string(); }
  // A1 committed on main, then one commit of each edit on the branches ours and theirs; ours
  // checked out, theirs merged into it. The merge's status.
  int merge_branches(const Edit& ours, const Edit& theirs) {
    init_repository("A1.mni");
    EXPECT_EQ(git("checkout -q -b theirs"), 0);
    edit_level("A1.mni", theirs);
    EXPECT_EQ(git("commit -q -a -m theirs"), 0);
    EXPECT_EQ(git("checkout -q -b ours main"), 0);
    edit_level("A1.mni", ours);
    EXPECT_EQ(git("commit -q -a -m ours"), 0);
    return git("merge -q --no-edit theirs", path("merge-output.txt"));
  }
  std::string merge_output() const { return read_text("merge-output.txt"); }
  int check(const std::string& name) const { return run_level_tool({"check", path(name)}); }
};

uint16_t& cell(LevelFile& level, int x, int y) {
  return level.map[size_t(y) * level.header.XLENGTH + x];
}
uint16_t value_at(const LevelFile& level, int x, int y) {
  return level.map[size_t(y) * level.header.XLENGTH + x];
}

// The first actor that is not the hero.
size_t first_non_hero(const LevelFile& level) {
  for (size_t i = 1; i < level.actors.size(); ++i)
    if (level.actors[i].ID > 0) return i;
  return 0;
}

bool holds_actor(const LevelFile& level, int16_t type, int16_t x, int16_t y) {
  for (size_t i = 1; i < level.actors.size(); ++i)
    if (level.actors[i].ID == type && level.actors[i].XPOSITION == x &&
        level.actors[i].YPOSITION == y)
      return true;
  return false;
}

TEST_F(LevelMergeTest, BranchesChangingDifferentPartsMergeClean) {
  if (std::system("git --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no git";
  const LevelFile base = level_file("A1.mni");
  const size_t star = first_non_hero(base);
  ASSERT_GT(star, 0u);
  const ACTORRECORD moved{base.actors[star].ID, int16_t(base.actors[star].XPOSITION + 3),
                          base.actors[star].YPOSITION};
  const int16_t added_type = 33; // a springboard, on cells the sample leaves empty
  ASSERT_EQ(merge_branches(
                [&](LevelFile& level) {
                  cell(level, 12, 10) = 8 * 41;
                  level.header.BACKGROUND = 3;
                  level.actors.push_back({added_type, 20, 5});
                  level.actors.push_back({added_type, 30, 5});
                },
                [&](LevelFile& level) {
                  cell(level, 30, 20) = 8 * 7;
                  level.actors[star] = moved;
                  level.header.MUSIC = 4;
                  level.actors.push_back({added_type, 40, 5});
                  level.actors.push_back({added_type, 30, 5});
                }),
            0)
      << merge_output();
  const LevelFile result = level_file("A1.mni");
  EXPECT_EQ(value_at(result, 12, 10), 8 * 41);
  EXPECT_EQ(value_at(result, 30, 20), 8 * 7);
  EXPECT_EQ(result.header.BACKGROUND, 3);
  EXPECT_EQ(result.header.MUSIC, 4);
  EXPECT_TRUE(holds_actor(result, moved.ID, moved.XPOSITION, moved.YPOSITION));
  // Actors added on both sides are both kept; the same actor added by both, once.
  EXPECT_TRUE(holds_actor(result, added_type, 20, 5));
  EXPECT_TRUE(holds_actor(result, added_type, 40, 5));
  EXPECT_TRUE(holds_actor(result, added_type, 30, 5));
  EXPECT_EQ(result.actors.size(), base.actors.size() + 3);
  EXPECT_EQ(check("A1.mni"), 0);
  EXPECT_EQ(git("diff --quiet HEAD"), 0); // committed, nothing left conflicted
}

TEST_F(LevelMergeTest, ConflictsKeepOursAndNameWhatAndWhere) {
  if (std::system("git --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no git";
  const LevelFile base = level_file("A1.mni");
  const size_t star = first_non_hero(base);
  ASSERT_GT(star, 0u);
  const ACTORRECORD was = base.actors[star];
  const std::vector<uint8_t> base_bytes = read_file("A1.mni");
  const struct {
    const char* name;
    Edit ours, theirs;
    std::string conflict; // the line the merge gives
    Edit expected;        // the result: OURS' side
  } cases[] = {
      {"one cell both sides", [](LevelFile& l) { cell(l, 12, 10) = 8 * 41; },
       [](LevelFile& l) { cell(l, 12, 10) = 8 * 7; },
       "conflict: cell (12,10): ours tile 41, theirs tile 7",
       [](LevelFile& l) { cell(l, 12, 10) = 8 * 41; }},
      {"removed and moved", [&](LevelFile& l) { l.actors[star].ID = -1; },
       [&](LevelFile& l) { l.actors[star].XPOSITION += 2; },
       "conflict: actor " + leveltools::actor_type_label(was.ID) + " at (" +
           std::to_string(was.XPOSITION) + "," + std::to_string(was.YPOSITION) +
           "): ours removed it, theirs moved it to (" + std::to_string(was.XPOSITION + 2) + "," +
           std::to_string(was.YPOSITION) + ")",
       [&](LevelFile& l) { l.actors[star].ID = -1; }},
      {"moved onto a cell the other side filled",
       [&](LevelFile& l) {
         l.actors.push_back({33, int16_t(was.XPOSITION + 2), was.YPOSITION});
       },
       [&](LevelFile& l) { l.actors[star].XPOSITION += 2; },
       "conflict: cell (" + std::to_string(was.XPOSITION + 2) + "," +
           std::to_string(was.YPOSITION) + "): ours has actor 33 springboard, theirs moved actor " +
           leveltools::actor_type_label(was.ID) + " there",
       [&](LevelFile& l) {
         l.actors.push_back({33, int16_t(was.XPOSITION + 2), was.YPOSITION});
       }},
      {"other actors added on one cell",
       [](LevelFile& l) {
         l.actors.push_back({33, 20, 5});
       },
       [](LevelFile& l) {
         l.actors.push_back({59, 20, 5});
       },
       "conflict: cell (20,5): ours has actor 33 springboard, theirs added actor 59 health there",
       [](LevelFile& l) {
         l.actors.push_back({33, 20, 5});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir() / ".git");
    write_file("A1.mni", base_bytes);
    ASSERT_NE(merge_branches(c.ours, c.theirs), 0);
    EXPECT_NE(merge_output().find(c.conflict + "\n"), std::string::npos) << merge_output();
    // git marks the level conflicted and leaves OURS' values in it.
    EXPECT_EQ(git("diff --name-only --diff-filter=U", path("unmerged.txt")), 0);
    EXPECT_EQ(read_text("unmerged.txt"), "A1.mni\n");
    write_file("expected.mni", base_bytes);
    edit_level("expected.mni", c.expected);
    EXPECT_EQ(read_file("A1.mni"), read_file("expected.mni"));
    EXPECT_EQ(check("A1.mni"), 0);
  }
}

// THEIRS alone put two actors on one cell: the first arrives, the second is a conflict, so
// that the merged level still passes check.
TEST_F(LevelMergeTest, TwoActorsTheirsPutOnOneCellArriveOnce) {
  write_file("ours.mni", read_file("A1.mni"));
  edit_level("ours.mni", [](LevelFile& level) { cell(level, 12, 10) = 8 * 41; });
  write_file("theirs.mni", read_file("A1.mni"));
  edit_level("theirs.mni", [](LevelFile& level) {
    level.actors.push_back({33, 20, 5});
    level.actors.push_back({59, 20, 5});
  });
  std::string err;
  EXPECT_EQ(run_level_tool({"merge", path("A1.mni"), path("ours.mni"), path("theirs.mni"), "-o",
                            path("out.mni")},
                           nullptr, &err),
            1);
  EXPECT_NE(err.find("conflict: cell (20,5): "), std::string::npos) << err;
  const LevelFile result = level_file("out.mni");
  EXPECT_TRUE(holds_actor(result, 33, 20, 5));
  EXPECT_FALSE(holds_actor(result, 59, 20, 5));
  EXPECT_EQ(value_at(result, 12, 10), 8 * 41);
  EXPECT_EQ(check("out.mni"), 0);
}

// Unreadable input: status 2 and nothing written.
TEST_F(LevelMergeTest, UnreadableInputWritesNothing) {
  std::string err;
  write_file("ours.mni", read_file("A1.mni"));
  EXPECT_EQ(run_level_tool({"merge", path("A1.mni"), path("ours.mni"), path("missing.mni"), "-o",
                            path("out.mni")},
                           nullptr, &err),
            2);
  EXPECT_NE(err.find("missing.mni"), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(dir() / "out.mni"));
  EXPECT_EQ(run_level_tool({"merge", path("A1.mni"), path("ours.mni")}, nullptr, &err), 2);
}

} // namespace
} // namespace tavix::test_support
