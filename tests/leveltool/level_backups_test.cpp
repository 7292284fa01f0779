// Backups of every save: the editor's saves keep the versions they replace in the user's data
// folder, the level tool lists them and puts one back byte for byte.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "leveltool/level_tool_run.h"
#include "model/level_format.h"
#include "platform/file_backups.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

namespace fs = std::filesystem;

using LevelBackupsTest = EditorRunTest;

std::vector<uint8_t> bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Twelve saves, each after one more painted cell.
std::string twelve_saves() {
  std::string script = PICK_TILE_41;
  for (int i = 0; i < 12; ++i) {
    const std::string x = std::to_string(100 + 8 * i);
    script += "mouse " + x + " 200 l\n" EVENT_HANDLED "mouse " + x + " 200\n" EVENT_HANDLED +
              "key s\n" EVENT_HANDLED "line y\nwait 8\nkey x\n" EVENT_HANDLED;
  }
  return script;
}

TEST_F(LevelBackupsTest, TenSavesLeaveTheLastTenVersionsOutsideTheGameFolder) {
  const fs::path level = dir() / "A1.mni";
  const std::vector<uint8_t> original = read_file("A1.mni");
  ASSERT_EQ(run(twelve_saves()), RAN_OUT);
  const std::vector<platform::Backup> backups = platform::list_backups(level);
  ASSERT_EQ(backups.size(), platform::BACKUPS_KEPT);
  for (const platform::Backup& backup : backups) {
    EXPECT_NE(backup.path.u8string().find(user_dir().u8string()), std::string::npos)
        << "in the user's data folder";
    EXPECT_EQ(backup.size, original.size());
  }
  EXPECT_NE(bytes_of(backups[0].path), read_file("A1.mni"))
      << "the newest is the version before the last save";
  for (const auto& entry : fs::directory_iterator(dir()))
    EXPECT_EQ(entry.path().u8string().find(".bak"), std::string::npos) << entry.path();

  std::string out, err;
  ASSERT_EQ(run_level_tool({"backups", level.u8string()}, &out, &err), 0) << err;
  std::istringstream lines(out);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    SCOPED_TRACE(line);
    EXPECT_EQ(line.substr(0, line.find("  ")), std::to_string(count + 1));
    EXPECT_NE(line.find("  " + std::to_string(original.size()) + " bytes  "), std::string::npos);
    // Backup n lacks the last n painted cells, each in an area of its own or one row.
    EXPECT_NE(line.find("changed since"), std::string::npos);
  }
  EXPECT_EQ(count, 10);

  // Restoring the oldest puts its bytes back exactly; the version it replaced is the newest
  // backup now, and still only ten are kept.
  const std::vector<uint8_t> oldest = bytes_of(backups.back().path);
  const std::vector<uint8_t> replaced = read_file("A1.mni");
  ASSERT_EQ(run_level_tool({"restore", level.u8string(), "10"}, &out, &err), 0) << err;
  EXPECT_EQ(read_file("A1.mni"), oldest);
  const std::vector<platform::Backup> after = platform::list_backups(level);
  ASSERT_EQ(after.size(), platform::BACKUPS_KEPT);
  EXPECT_EQ(bytes_of(after[0].path), replaced);
}

// Each backup's line says in words how the file differs from it now: the level diff's counts
// of what changed, only those that are not 0.
TEST_F(LevelBackupsTest, EachBackupSaysWhatChangedSince) {
  using Edit = std::function<void(LevelFile&)>;
  const struct {
    const char* level;
    Edit edit; // nullptr: the file removed
    const char* summary;
  } cases[] = {
      {"A2.mni", [](LevelFile&) {}, "same as the file"},
      {"A3.mni", [](LevelFile& level) { level.header.MUSIC ^= 1; }, "1 header field changed since"},
      {"A4.mni",
       [](LevelFile& level) {
         level.map[2 * level.header.XLENGTH + 3] ^= 8;
         level.map[40 * level.header.XLENGTH + 50] ^= 8;
       },
       "2 cell areas changed since"},
      {"A5.mni",
       [](LevelFile& level) {
         level.map[2 * level.header.XLENGTH + 3] ^= 8;
         level.actors.push_back({33, 20, 5});
         level.header.BACKGROUND ^= 1;
       },
       "1 header field, 1 cell area, 1 actor changed since"},
      {"A6.mni", nullptr, "the file is gone"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    write_file(c.level, read_file("A1.mni"));
    ASSERT_TRUE(platform::keep_backup(dir() / c.level));
    if (c.edit) {
      const std::vector<uint8_t> bytes = read_file(c.level);
      LevelFile level = decode_level_file(bytes.data(), bytes.size());
      c.edit(level);
      write_file(c.level, encode_level_file(level.header, level.actors,
                                            int(level.actors.size() - 1), level.map));
    } else {
      std::filesystem::remove(dir() / c.level);
    }
    std::string out, err;
    ASSERT_EQ(run_level_tool({"backups", (dir() / c.level).u8string()}, &out, &err), 0) << err;
    EXPECT_EQ(out.substr(out.rfind("  ") + 2), std::string(c.summary) + "\n") << out;
  }
}

TEST_F(LevelBackupsTest, RestoreRefusesWhatIsNotThere) {
  const std::string level = (dir() / "A1.mni").u8string();
  const std::vector<uint8_t> before = read_file("A1.mni");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"restore", level, "1"}, "no backups"},
      {{"backups", level}, "no backups"},
      {{"restore", level}, "restore takes a level file and a backup's number"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(run_level_tool(c.args, nullptr, &err), 2);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
  ASSERT_TRUE(platform::keep_backup(dir() / "A1.mni"));
  for (const char* number : {"0", "2", "x", "-1"}) {
    std::string err;
    EXPECT_EQ(run_level_tool({"restore", level, number}, nullptr, &err), 2) << number;
    EXPECT_NE(err.find("no backup " + std::string(number)), std::string::npos) << err;
  }
  EXPECT_EQ(read_file("A1.mni"), before);
}

} // namespace
} // namespace tavix::test_support
