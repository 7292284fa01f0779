// Reading a whole file from any path: only regular files are read, none is waited on, a
// failing read is a failure (not an early end), and no more than asked is read.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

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
  EXPECT_EQ(file_read_regular(dir() / "B1.mni", 10, Links::REFUSE).failure,
            "it is a symbolic link");
  // A file the system reports as empty is read as far as it goes.
  EXPECT_FALSE(file_read_regular("/proc/self/status", 1 << 16).bytes.empty());
}

// The first read asks for the size the system gives and a byte more; whatever the size and the
// limit, the bytes are those of the file up to the limit.
TEST_F(FileReadTest, EverySizeIsReadWholeUpToTheLimit) {
  for (const size_t size : {0, 1, 6, 65535, 65536, 65537, 200001}) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 7 % 251);
    write_file("A1.mni", bytes);
    for (const uint64_t limit : {uint64_t{0}, uint64_t{size ? size - 1 : 0}, uint64_t{size},
                                 uint64_t{size + 1}, uint64_t{1} << 20}) {
      SCOPED_TRACE(std::to_string(size) + " bytes, at most " + std::to_string(limit));
      const FileRead read = file_read_regular(dir() / "A1.mni", limit);
      EXPECT_EQ(read.failure, "");
      EXPECT_EQ(read.size, size);
      EXPECT_EQ(read.bytes, std::vector<uint8_t>(bytes.begin(),
                                                 bytes.begin() + std::min<uint64_t>(size, limit)));
    }
  }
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
    const bool directory =
        c.kind == NonRegular::DIRECTORY || c.kind == NonRegular::LINK_TO_DIRECTORY;
    EXPECT_EQ(read.failure, c.kind == NonRegular::DANGLING_LINK ? "a link to nothing"
                            : directory                         ? "it is a directory"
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

// A file the user may not read: the system's own reason, never "not a regular file". Root
// reads anything, so as root a child gives up root for the user nobody first.
TEST_F(FileReadTest, AFileTheUserMayNotReadIsRefusedWithTheSystemsReason) {
  write_file("A2.mni", {1, 2, 3});
  const std::filesystem::path path = dir() / "A2.mni";
  std::filesystem::permissions(path, std::filesystem::perms::none);
  const auto refused_as_unreadable = [&path] {
    const FileRead read = file_read_regular(path, 10);
    return read.failure == "Permission denied" && read.bytes.empty() && !read.missing;
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(refused_as_unreadable());
    return;
  }
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "running as root with no user nobody to read as";
  std::filesystem::permissions(
      dir(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    struct stat status {};
    if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(2);
    if (::stat(path.c_str(), &status) != 0)
      ::_exit(3); // a folder above the test's is closed to nobody
    ::_exit(refused_as_unreadable() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "the user nobody cannot reach the test's folder";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not become nobody; 1: refused with another reason";
}

} // namespace
} // namespace tavix::test_support
