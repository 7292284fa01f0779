// File #1: creation, reads past the end, growth, refused names.
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/editor_fixture.h"

namespace {

using namespace platform;

// Drives the file service's single open file through a test folder: write_file lays down known
// bytes, the file_ calls open, seek, read and write, and read_file shows what reached the disk.
// There is no handle, so each call acts on the file opened last, with a position and length kept
// inside the service. The expectations depend on call order, because reads and writes move the
// position that the next call starts from.
class FilesTest : public tavix::test_support::EditorTest {};

TEST_F(FilesTest, OpeningAMissingFileCreatesItEmpty) {
  ASSERT_TRUE(file_open("NEW.MNI"));
  EXPECT_TRUE(file_is_open());
  EXPECT_EQ(file_length(), 0u);
  EXPECT_TRUE(platform::file_exists("NEW.MNI"));
  file_close();
  EXPECT_FALSE(file_is_open());
  EXPECT_TRUE(read_file("NEW.MNI").empty());
}

TEST_F(FilesTest, ReadsAreLittleEndianAndGiveZerosPastTheEnd) {
  write_file("a.mni", {0x34, 0x12, 0x56});
  ASSERT_TRUE(file_open("a.mni"));
  EXPECT_EQ(file_length(), 3u);
  EXPECT_EQ(file_read_byte(), 0x34);
  EXPECT_EQ(file_position(), 1u);
  EXPECT_EQ(file_read_byte(), 0x12);
  file_seek(0);
  EXPECT_EQ(file_read_word(), 0x1234);
  // The low byte is 0x56 at offset 2 and the missing high byte counts as 0. The position still
  // moves by the full two bytes, from 2 to 4.
  EXPECT_EQ(file_read_word(), 0x0056); // half past the end
  EXPECT_EQ(file_position(), 4u);
  // Filled with 9 so that the zeros expected below must have come from the read itself, not from
  // the buffer's starting content.
  uint8_t block[4] = {9, 9, 9, 9};
  file_seek(2);
  file_read_block(block, 4);
  EXPECT_EQ(std::vector<uint8_t>(block, block + 4), (std::vector<uint8_t>{0x56, 0, 0, 0}));
  EXPECT_EQ(file_position(), 6u);
  file_seek(1000);
  EXPECT_EQ(file_read_byte(), 0);
  EXPECT_EQ(file_length(), 3u); // reading never lengthens
}

TEST_F(FilesTest, WritesOverwriteLengthenAndFillAGapWithZeros) {
  write_file("b.mni", {1, 2, 3});
  ASSERT_TRUE(file_open("b.mni"));
  file_seek(1);
  EXPECT_TRUE(file_write_byte(0xAA));
  EXPECT_EQ(file_position(), 2u);
  // The file is 3 bytes long here, so offsets 3 and 4 become the zero gap. The word lands at 5 and
  // 6, low byte 0xEF first, and the block at 7 and 8, which gives the length of 9.
  file_seek(5);
  EXPECT_TRUE(file_write_word(0xBEEF));
  const uint8_t tail[] = {7, 8};
  EXPECT_TRUE(file_write_block(tail, 2));
  EXPECT_EQ(file_position(), 9u);
  EXPECT_EQ(file_length(), 9u);
  EXPECT_TRUE(file_flush());
  file_close();
  EXPECT_EQ(read_file("b.mni"), (std::vector<uint8_t>{1, 0xAA, 3, 0, 0, 0xEF, 0xBE, 7, 8}));
}

TEST_F(FilesTest, OnlyPlainNamesAreAccepted) {
  std::filesystem::create_directory(dir() / "sub");
  // The explicit length 3 keeps the null character inside the name; built from the bare literal,
  // the string would stop at "a" and be a plain name.
  const std::string refused[] = {
      "",   ".", "..", "sub/x", "/tmp/x", "..\\x", std::string("a\0b", 3),
      "sub"}; // the last is a directory, not a file
  for (const std::string& name : refused) {
    EXPECT_FALSE(file_open(name)) << name;
    EXPECT_FALSE(file_is_open()) << name;
    EXPECT_FALSE(platform::file_exists(name)) << name;
  }
  EXPECT_FALSE(file_name_is_plain("a/b"));
  EXPECT_TRUE(file_name_is_plain("LIBRARY.TVX"));
  EXPECT_FALSE(std::filesystem::exists(dir() / "sub" / "x"));
}

TEST_F(FilesTest, OpeningAnotherFileClosesTheFirst) {
  write_file("one", {1});
  write_file("two", {2, 2});
  ASSERT_TRUE(file_open("one"));
  // Moves off the start so that position 0 after the next open shows the position was reset, not
  // merely untouched.
  file_seek(1);
  ASSERT_TRUE(file_open("two"));
  EXPECT_EQ(file_position(), 0u);
  EXPECT_EQ(file_length(), 2u);
  EXPECT_EQ(file_read_byte(), 2);
  file_close_all();
  EXPECT_FALSE(file_is_open());
}

TEST_F(FilesTest, NoOpenFileReadsZerosAndRefusesWrites) {
  EXPECT_EQ(file_read_word(), 0);
  EXPECT_FALSE(file_write_byte(1));
  EXPECT_FALSE(file_flush());
  EXPECT_EQ(file_length(), 0u);

  write_file("c.mni", {1, 2, 3});
  ASSERT_TRUE(file_open("c.mni"));
  // A position of 2 before closing makes the 0 expected afterwards meaningful.
  file_seek(2);
  file_close();
  EXPECT_EQ(file_length(), 0u);
  EXPECT_EQ(file_position(), 0u);
  EXPECT_EQ(file_read_byte(), 0);
  EXPECT_FALSE(file_write_byte(9));
  EXPECT_EQ(read_file("c.mni"), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(FilesTest, DeleteAndRenameReplaceInOneStep) {
  write_file("new.tmp", {5});
  // Two bytes against the new file's one: a rename that left any old content behind would show as
  // a longer result.
  write_file("old", {1, 1});
  EXPECT_TRUE(file_rename("new.tmp", "old"));
  EXPECT_EQ(read_file("old"), std::vector<uint8_t>{5});
  EXPECT_FALSE(platform::file_exists("new.tmp"));
  EXPECT_FALSE(file_rename("old", "../escaped"));
  EXPECT_TRUE(file_delete("old"));
  EXPECT_FALSE(platform::file_exists("old"));
  EXPECT_FALSE(file_delete("old"));
}

} // namespace
