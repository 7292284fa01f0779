// The versions a save replaces, as they lie in the user's data folder: what earlier runs of
// the program kept is found again, and each new one joins them newest first.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_backups.h"
#include "support/editor_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

class FileBackupsTest : public tavix::test_support::EditorTest {
protected:
  fs::path level() const { return dir() / "A1.MNI"; }
  // A backup as a run of the program leaves it: named by the time it was replaced, in
  // milliseconds since 1970 as sixteen digits.
  void plant(const std::string& name, const std::string& text) const {
    fs::create_directories(backup_folder_of(level()));
    std::ofstream(backup_folder_of(level()) / name, std::ios::binary) << text;
  }
  static std::string text_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> listed() const {
    std::vector<std::string> texts;
    for (const Backup& backup : list_backups(level())) texts.push_back(text_of(backup.path));
    return texts;
  }
};

TEST_F(FileBackupsTest, BackupsEarlierRunsKeptAreListedNewestFirstAndOtherFilesLeftOut) {
  plant("0001700000000000.bak", "older");
  plant("0001700000005000.bak", "newer");
  plant("0001700000001000.bak.tmp", "a write cut short");
  plant("1700000009000.bak", "too few digits");
  plant("00017000000x9000.bak", "not a time");
  plant("0001700000009000.txt", "not a backup");
  fs::create_directories(backup_folder_of(level()) / "0001700000009999.bak");
  const std::vector<Backup> backups = list_backups(level());
  ASSERT_EQ(backups.size(), 2u);
  EXPECT_EQ(backups[0].number, 1);
  EXPECT_EQ(backups[0].time_ms, 1700000005000);
  EXPECT_EQ(backups[0].size, 5u);
  EXPECT_EQ(text_of(backups[0].path), "newer");
  EXPECT_EQ(backups[1].number, 2);
  EXPECT_EQ(backups[1].time_ms, 1700000000000);
}

TEST_F(FileBackupsTest, ASaveKeepsTheVersionItReplacesAndNamesTheGameFolder) {
  write_file("A1.MNI", {'o', 'n', 'e'});
  ASSERT_TRUE(keep_backup(level()));
  EXPECT_EQ(listed(), std::vector<std::string>{"one"});
  const fs::path note = backup_folder_of(level()).parent_path() / "folder";
  EXPECT_EQ(text_of(note), fs::weakly_canonical(dir()).u8string() + "\n")
      << "for a person looking through the backups";
  write_file("A1.MNI", {'t', 'w', 'o'});
  ASSERT_TRUE(keep_backup(level()));
  EXPECT_EQ(listed(), (std::vector<std::string>{"two", "one"}));
}

// A game folder copied from a system that ignores the case of names may hold "az.mni" where
// the backups were kept of "AZ.MNI": they are one level's.
TEST_F(FileBackupsTest, ALevelsBackupsAreTheSameWhateverTheCaseOfItsName) {
  write_file("az.mni", {'o', 'l', 'd'});
  ASSERT_TRUE(keep_backup(dir() / "az.mni"));
  const std::vector<Backup> backups = list_backups(dir() / "AZ.MNI");
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(text_of(backups[0].path), "old");
  EXPECT_EQ(list_backups(dir() / "Az.Mni").size(), 1u);
  EXPECT_TRUE(list_backups(dir() / "AY.MNI").empty());
}

TEST_F(FileBackupsTest, TheNewestComesFirstEvenAfterTheClockWentBackAndTheOldestGoes) {
  for (int i = 0; i < int(BACKUPS_KEPT); ++i)
    plant("90000000000000" + std::to_string(10 + i) + ".bak", "kept " + std::to_string(i));
  write_file("A1.MNI", {'n', 'o', 'w'});
  ASSERT_TRUE(keep_backup(level()));
  const std::vector<Backup> backups = list_backups(level());
  ASSERT_EQ(backups.size(), BACKUPS_KEPT);
  EXPECT_EQ(text_of(backups[0].path), "now");
  EXPECT_EQ(backups[0].time_ms, 9000000000000020) << "just after the newest, from the future";
  EXPECT_EQ(text_of(backups[1].path), "kept 9");
  EXPECT_EQ(text_of(backups.back().path), "kept 1") << "kept 0 was the oldest";
}

// A file far larger than any of the game's, or one that cannot be read, is not copied: the
// save that asked is told why.
TEST_F(FileBackupsTest, WhatCannotBeAGameFileIsNotKeptAndTheReasonIsGiven) {
  write_file("A1.MNI", {});
  std::filesystem::resize_file(level(), (std::uintmax_t{16} << 20) + 1);
  std::filesystem::create_directory(dir() / "B1.MNI");
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {{"A1.MNI", "the file is too large to keep"}, {"B1.MNI", "it is a directory"}};
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_FALSE(keep_backup(dir() / c.name, &reason)) << c.name;
    EXPECT_EQ(reason, c.reason);
    EXPECT_TRUE(list_backups(dir() / c.name).empty()) << c.name;
  }
}

// The largest file kept: 16 MiB exactly.
TEST_F(FileBackupsTest, AFileOfTheLargestSizeKeptIsKeptWhole) {
  write_file("A1.MNI", {'x'});
  std::filesystem::resize_file(level(), std::uintmax_t{16} << 20);
  std::string reason;
  ASSERT_TRUE(keep_backup(level(), &reason)) << reason;
  const std::vector<Backup> backups = list_backups(level());
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(backups[0].size, std::uintmax_t{16} << 20);
}

TEST_F(FileBackupsTest, NothingIsKeptOfAFileThatIsMissingOrEmpty) {
  EXPECT_TRUE(keep_backup(level()));
  write_file("A1.MNI", {});
  EXPECT_TRUE(keep_backup(level()));
  EXPECT_TRUE(list_backups(level()).empty());
}

} // namespace
