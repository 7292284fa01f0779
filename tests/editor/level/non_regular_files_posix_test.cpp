// Level and resource names that are not plain regular files: links into another directory,
// FIFOs, sockets, devices, directories. The editor reads and writes through a link to a
// regular file, and treats anything else as not there without touching it or waiting on it.
#include <unistd.h>

#include <gtest/gtest.h>

#include "editor/level/level_file.h"
#include "graphics/openfile.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/startup.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "support/data_files.h"
#include "support/level_fixture.h"
#include "support/non_regular_files.h"

namespace tavix {
namespace {

using test_support::raw_level;

// Were an open to wait on a FIFO, the alarm ends the test program instead of the test hanging.
class Watchdog {
public:
  // Unless cancelled within 20 seconds, SIGALRM ends the process by its default action.
  Watchdog() { ::alarm(20); }
  // An argument of 0 cancels the pending alarm, so it cannot strike a later test.
  ~Watchdog() { ::alarm(0); }
};

class NonRegularFilesTest : public test_support::LevelTest {
protected:
  // Google Test builds a new fixture object for each test, so the 20 seconds start afresh with it.
  Watchdog watchdog;
};

TEST_F(NonRegularFilesTest, ALevelLinkedFromAnotherDirectoryLoadsAndSavesThroughTheLink) {
  const std::vector<uint8_t> level = raw_level(0x4B, 0x40, 128, 3, {33, 4, 5, 77});
  std::filesystem::create_directories(dir() / "levels");
  std::filesystem::create_directories(dir() / "work");
  write_file("levels/A1.mni", level);
  // The relative target is resolved from the link's own directory, work, not from the current one.
  std::filesystem::create_symlink("../levels/A1.mni", dir() / "work" / "A1.mni");
  // From here on the editor looks up names in work, while the test's helpers still go by dir().
  platform::files_set_directory(dir() / "work");
  TAVIX = {1, 1};
  SELECTLEVEL();
  EXPECT_EQ(LEVEL.XLENGTH, 128);
  EXPECT_EQ(LEVELDATA[0], 77);
  // One changed cell tells a save that reached the target from one that left it alone.
  LEVELDATA[0] = 88;
  LEVELSAVED = FALSE;
  ASSERT_TRUE(SAVELEVEL());
  EXPECT_EQ(LEVELSAVED, TRUE);
  // Renaming a new file onto work/A1.mni would replace the link itself and leave the level in
  // levels as it was.
  EXPECT_TRUE(std::filesystem::is_symlink(dir() / "work" / "A1.mni"));
  const std::vector<uint8_t> saved = read_file("levels/A1.mni");
  ASSERT_EQ(saved.size(), 6u + 6u + 2u * MAP_CELLS); // header, one actor, the whole map
  // Offset 12 is 6 header bytes plus three 2-byte actor words, so this is the low byte of the
  // first map cell.
  EXPECT_EQ(saved[12], 88);
  EXPECT_EQ(test_support::entry_names(dir() / "levels"), std::vector<std::string>{"A1.mni"});
  EXPECT_EQ(test_support::entry_names(dir() / "work"), std::vector<std::string>{"A1.mni"});
}

TEST_F(NonRegularFilesTest, ALevelNameThatIsNotARegularFileIsNotFoundAndLeftAlone) {
  write_file("A1.mni", raw_level(0x4B, 0x40, 128, 3, {33, 4, 5, 77}));
  for (const test_support::NonRegularCase& c : test_support::non_regular_cases()) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case made; remove_all deletes a link, not its target.
    std::filesystem::remove_all(dir() / "A2.mni");
    ASSERT_TRUE(test_support::make_non_regular(c.kind, dir() / "A2.mni"));
    // Snapshots taken before the load let the checks below notice a replaced entry or a new file.
    const std::string entry = test_support::describe_entry(dir() / "A2.mni");
    const std::vector<std::string> names = test_support::entry_names(dir());
    // A known level is reopened in each case, so the 77 checked below shows that the failed load
    // left the map in place.
    LOADLEVEL("A1.mni");
    const int waits = keys.waits;
    LOADLEVEL("A2.mni");
    EXPECT_EQ(keys.waits, waits + 1);
    EXPECT_EQ(keys.rows_at_wait[1].substr(0, 31), "File Not Found - Press any key ");
    EXPECT_EQ(LEVELDATA[0], 77); // the open level stays
    EXPECT_EQ(test_support::describe_entry(dir() / "A2.mni"), entry);
    EXPECT_EQ(test_support::entry_names(dir()), names);
    EXPECT_FALSE(platform::file_is_open());
  }
}

TEST_F(NonRegularFilesTest, OnlyAnEmptyRegularFileIsDeletedAsMissing) {
  write_file("empty", {});
  std::filesystem::create_symlink("empty", dir() / "A2.mni");
  // The target is empty, yet neither it nor the link is removed; the same file opened under its
  // own name is deleted.
  EXPECT_FALSE(open_existing_file("A2.mni"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir() / "A2.mni")); // the link is not an empty file
  EXPECT_TRUE(file_exists("empty"));
  EXPECT_FALSE(open_existing_file("empty"));
  EXPECT_FALSE(file_exists("empty"));
}

TEST_F(NonRegularFilesTest, AResourceNameThatIsNotARegularFileIsNotFoundAndLeftAlone) {
  for (const test_support::NonRegularCase& c : test_support::non_regular_cases()) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir() / "tiles.mni");
    ASSERT_TRUE(test_support::make_non_regular(c.kind, dir() / "tiles.mni"));
    const std::string entry = test_support::describe_entry(dir() / "tiles.mni");
    const std::vector<std::string> names = test_support::entry_names(dir());
    platform::screen_clear();
    // A missing level returns to the caller after a key press, but a missing resource ends the
    // program, seen here as a ProgramEnd exception.
    EXPECT_THROW(OPENFILE("tiles.mni"), platform::ProgramEnd);
    EXPECT_EQ(keys.rows_at_wait[1].substr(0, 24), "tiles.mni      not found");
    EXPECT_EQ(test_support::describe_entry(dir() / "tiles.mni"), entry);
    EXPECT_EQ(test_support::entry_names(dir()), names);
  }
}

TEST_F(NonRegularFilesTest, SavingOverANameThatIsNotARegularFileFailsAndCreatesNothing) {
  TAVIX = {1, 1};
  LEVEL.XLENGTH = 128;
  for (const test_support::NonRegularCase& c : test_support::non_regular_cases()) {
    SCOPED_TRACE(c.what);
    // Starts from an empty directory, so a temporary file left by the save would stand out in the
    // list of names.
    std::filesystem::remove_all(dir());
    std::filesystem::create_directories(dir());
    ASSERT_TRUE(test_support::make_non_regular(c.kind, dir() / "A1.mni"));
    const std::string entry = test_support::describe_entry(dir() / "A1.mni");
    const std::vector<std::string> names = test_support::entry_names(dir());
    LEVELSAVED = FALSE;
    EXPECT_FALSE(SAVELEVEL());
    EXPECT_EQ(LEVELSAVED, FALSE);
    EXPECT_EQ(test_support::describe_entry(dir() / "A1.mni"), entry);
    EXPECT_EQ(test_support::entry_names(dir()), names);
  }
}

} // namespace
} // namespace tavix
