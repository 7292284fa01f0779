// Reading a whole file from any path: only regular files are read, none is waited on, a
// failing read is a failure (not an early end), and no more than asked is read.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/editor_fixture.h"
#include "support/non_regular_files.h"

namespace tavix::test_support {
namespace {

using platform::file_read_regular;
using platform::FileRead;
using platform::Links;

class FileReadTest : public EditorTest {};

TEST_F(FileReadTest, ARegularFileIsReadUpToWhatIsAskedAndItsWholeSizeIsGiven) {
  write_file("A1.mni", std::vector<uint8_t>(200000, 0x5A));
  const FileRead some = file_read_regular(dir() / "A1.mni", 70000);
  EXPECT_EQ(some.failure, "");
  EXPECT_EQ(some.bytes, std::vector<uint8_t>(70000, 0x5A));
  EXPECT_EQ(some.size, 200000u);
  EXPECT_EQ(file_read_regular(dir() / "A1.mni", 1u << 30).bytes.size(), 200000u);
  std::filesystem::create_symlink("A1.mni", dir() / "B1.mni");
  EXPECT_EQ(file_read_regular(dir() / "B1.mni", 10).bytes.size(), 10u);
  EXPECT_EQ(file_read_regular(dir() / "B1.mni", 10, Links::REFUSE).failure, "it is a symbolic link");
  // A file the system reports as empty is read as far as it goes.
  EXPECT_FALSE(file_read_regular("/proc/self/status", 1 << 16).bytes.empty());
}

TEST_F(FileReadTest, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
  int number = 0;
  for (const NonRegularCase& c : non_regular_cases()) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path path = dir() / ("L" + std::to_string(++number));
    ASSERT_TRUE(make_non_regular(c.kind, path));
    const FileRead read = file_read_regular(path, 1 << 20);
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_FALSE(read.missing);
    const bool directory = c.kind == NonRegular::DIRECTORY || c.kind == NonRegular::LINK_TO_DIRECTORY;
    EXPECT_EQ(read.failure, c.kind == NonRegular::DANGLING_LINK ? "a link to nothing"
                            : directory                        ? "it is a directory"
                                                               : "not a regular file");
  }
  const FileRead missing = file_read_regular(dir() / "none", 10);
  EXPECT_TRUE(missing.missing);
  EXPECT_EQ(missing.failure, "No such file or directory");
}

// A file that says it is regular but whose reading fails: a failure, never a short file.
TEST_F(FileReadTest, AReadTheSystemRefusesIsAFailure) {
  const FileRead read = file_read_regular("/proc/self/mem", 1 << 20);
  EXPECT_EQ(read.failure, "Input/output error");
  EXPECT_TRUE(read.bytes.empty());
}

} // namespace
} // namespace tavix::test_support
