// The Windows file services: names in UTF-8 reach the system intact, and names Windows
// would read as devices, drives or streams never reach a file.
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/editor_fixture.h"

namespace {

using namespace platform;

// Checks file names on their way to Windows: UTF-8 names must open the file that std::filesystem
// sees under the same name, and names with a special meaning must be refused before anything is
// created. The later tests turn to whole-file replacement, which works through a temporary file
// beside the target. They therefore look at the folder as well as at the target's bytes, since a
// stray or wrongly removed neighbour is as much a failure as bad content.
class WindowsFilesTest : public tavix::test_support::EditorTest {};

TEST_F(WindowsFilesTest, FoldersAndFilesWithNonAsciiNamesWork) {
  const std::string folder = "Levels \xc3\x84\xc3\x96 \xe6\x97\xa5\xe6\x9c\xac"; // "Levels ÄÖ 日本"
  const std::filesystem::path where = dir() / std::filesystem::u8path(folder);
  std::filesystem::create_directory(where);
  // Plain names given to file_open are looked up in this folder from here on; file_replace_whole
  // takes a full path instead, which is why the two styles mix below.
  files_set_directory(where);
  // A hex escape swallows every hex digit that follows it. The letter t is not one, so the escape
  // before it ends where it should; a letter from a to f there would change the byte.
  const std::string name = "\xc3\xa9t\xc3\xa9.mni"; // "été.mni"
  ASSERT_TRUE(file_open(name));
  EXPECT_TRUE(file_write_word(0x1234));
  file_close();
  EXPECT_TRUE(std::filesystem::exists(where / std::filesystem::u8path(name)));
  EXPECT_TRUE(platform::file_exists(name));

  const std::vector<uint8_t> bytes{1, 2, 3};
  ASSERT_TRUE(file_replace_whole(where / std::filesystem::u8path(name), bytes));
  ASSERT_TRUE(file_open_existing(name));
  EXPECT_EQ(file_length(), 3u);
  EXPECT_EQ(file_read_byte(), 1);
  file_close();
  // Counts the folder's entries by walking from its first one to the default-constructed iterator,
  // which marks the end.
  const auto entries = [](const std::filesystem::path& folder) {
    return std::distance(std::filesystem::directory_iterator(folder),
                         std::filesystem::directory_iterator());
  };
  EXPECT_EQ(entries(where), 1) << "the temporary file is gone";
}

TEST_F(WindowsFilesTest, NamesWindowsReadsAsSomethingElseAreRefused) {
  const char* const names[] = {
      "CON",           "NUL",     "COM1", // devices
      "C:A1.mni",                         // a drive's current directory
      "A1.mni:hidden",                    // a stream inside a file
      "A1.mni.",       "A1.mni ",         // Windows drops the trailing dot or space
      "A*.mni",        "A?.mni",  "\"A1\"", "<A1>", "A|1",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(file_open(name));
    EXPECT_FALSE(file_is_open());
    EXPECT_FALSE(platform::file_exists(name));
  }
  // file_open creates a missing file, so a name that slipped through would leave an entry here
  // even if the checks above missed it.
  EXPECT_TRUE(std::filesystem::is_empty(dir())) << "no file was created";
}

TEST_F(WindowsFilesTest, RenameReplacesAnExistingFile) {
  ASSERT_TRUE(file_open("old"));
  ASSERT_TRUE(file_write_byte(7));
  file_close();
  ASSERT_TRUE(file_open("target"));
  // Two bytes here against one in "old", so the length of 1 checked after the rename shows that
  // the whole file was replaced.
  ASSERT_TRUE(file_write_word(0xFFFF));
  file_close();
  EXPECT_TRUE(file_rename("old", "target"));
  ASSERT_TRUE(file_open_existing("target"));
  EXPECT_EQ(file_length(), 1u);
  EXPECT_EQ(file_read_byte(), 7);
  file_close();
  EXPECT_FALSE(platform::file_exists("old"));
}

// Windows names ignore case, so the user's files here differ from the program's shape in
// more than case.
TEST_F(WindowsFilesTest, AReplacementRemovesOnlyTheProgramsOwnLeftovers) {
  write_file("A1.mni", {1, 2, 3});
  // The shape of a leftover is a dot, the target's name, a dot, eight hex digits and
  // ".tavix-save".
  const std::string own_leftovers[] = {".A1.mni.0badf00d.tavix-save",
                                       ".A1.mni.ffffffff.tavix-save"};
  // Near misses of that shape, each to be kept: among them one without the leading dot, one with a
  // character after the suffix, one with seven digits, one with a g among the digits, and one
  // belonging to another target, B1.mni.
  const std::string users_files[] = {"A1.tmp",
                                     ".A1.mni",
                                     ".A1.mni.tmp",
                                     "A1.mni.0badf00d.tavix-save",
                                     ".A1.mni.0badf00d",
                                     ".A1.mni.0badf00d.tavix-save~",
                                     ".A1.mni.0badf00.tavix-save",
                                     ".A1.mni.0badf0g0.tavix-save",
                                     ".B1.mni.0badf00d.tavix-save"};
  for (const std::string& name : own_leftovers) write_file(name, std::vector<uint8_t>(5000, 0xEE));
  for (const std::string& name : users_files) write_file(name, {'u', 's', 'e', 'r'});
  // The name fits the shape exactly, so only the check that it is a directory can spare it.
  std::filesystem::create_directory(dir() /
                                    ".A1.mni.00000001.tavix-save"); // not something a save left

  ASSERT_TRUE(file_replace_whole(dir() / "A1.mni", {4, 5}));
  EXPECT_EQ(read_file("A1.mni"), (std::vector<uint8_t>{4, 5}));
  for (const std::string& name : own_leftovers) EXPECT_FALSE(file_exists(name)) << name;
  for (const std::string& name : users_files)
    EXPECT_EQ(read_file(name), (std::vector<uint8_t>{'u', 's', 'e', 'r'})) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir() / ".A1.mni.00000001.tavix-save"));
}

TEST_F(WindowsFilesTest, AReplacementFailsOnANameThatIsNotAFileAndCreatesNothing) {
  std::filesystem::create_directory(dir() / "A1.mni");
  EXPECT_FALSE(file_replace_whole(dir() / "A1.mni", {4, 5}));
  EXPECT_FALSE(file_replace_whole(dir() / "NUL", {4, 5}));
  EXPECT_TRUE(std::filesystem::is_directory(dir() / "A1.mni"));
  // The one entry is the directory made above; a second would be a temporary file left by a failed
  // replacement, or a file made for NUL.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(WindowsFilesTest, NamesUpToTheLongestAreSavedAndReadBack) {
  // A temporary name of the leftover shape is 21 characters longer than its target: two dots,
  // eight digits and the 11 of ".tavix-save". For 240 that makes 261, beyond the 255 Windows
  // allows in one name, so saving must cope with targets whose own name fits but whose extended
  // name does not.
  for (const size_t length : {240, 255}) {
    SCOPED_TRACE(length);
    // Four characters are held back for ".mni", so the whole name has exactly the length under
    // test.
    const std::string name = std::string(length - 4, 'L') + ".mni";
    std::string reason;
    ASSERT_TRUE(file_replace_whole(dir() / name, {7, 8, 9}, &reason)) << reason;
    const FileRead read = file_read_regular(dir() / name, 100);
    EXPECT_EQ(read.failure, "");
    EXPECT_EQ(read.bytes, (std::vector<uint8_t>{7, 8, 9}));
    std::filesystem::remove(dir() / name);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir())) << "a temporary file stayed";
  std::filesystem::create_directory(dir() / "folder");
  EXPECT_EQ(file_read_regular(dir() / "folder", 100).failure, "it is a directory");
  // A name with nothing behind it is reported through the missing flag, so callers can tell it
  // from a file that exists but cannot be read.
  EXPECT_TRUE(file_read_regular(dir() / "none", 100).missing);
}

} // namespace
