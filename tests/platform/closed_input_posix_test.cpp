// Started with its standard input closed (as some launchers do), the program's first file gets
// descriptor 0: it is a file like any other, opened, read, written and closed.
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {
namespace {

using namespace platform;

// Closes standard input while it lives, and gives it back after.
class ClosedInput {
public:
  ClosedInput() : saved_(::dup(0)) { ::close(0); }
  ~ClosedInput() {
    ::dup2(saved_, 0);
    ::close(saved_);
  }
  ClosedInput(const ClosedInput&) = delete;
  ClosedInput& operator=(const ClosedInput&) = delete;

private:
  int saved_;
};

bool descriptor_0_open() { return ::fcntl(0, F_GETFD) != -1; }

class ClosedInputTest : public EditorTest {};

TEST_F(ClosedInputTest, FileOneOnDescriptor0IsOpenReadWrittenAndClosed) {
  write_file("A1.mni", {1, 2, 3});
  const ClosedInput closed;
  ASSERT_TRUE(file_open("A1.mni"));
  ASSERT_TRUE(descriptor_0_open()) << "the file took descriptor 0";
  EXPECT_TRUE(file_is_open());
  EXPECT_EQ(file_length(), 3u);
  EXPECT_EQ(file_read_word(), 0x0201);
  EXPECT_TRUE(file_write_byte(9));
  EXPECT_TRUE(file_flush());
  file_close();
  EXPECT_FALSE(file_is_open());
  EXPECT_FALSE(descriptor_0_open());
  EXPECT_EQ(read_file("A1.mni"), (std::vector<uint8_t>{1, 2, 9}));
}

TEST_F(ClosedInputTest, WholeFilesOnDescriptor0AreReadAndReplacedAndLeftClosed) {
  write_file("A1.mni", {1, 2, 3});
  const ClosedInput closed;
  const FileRead read = file_read_regular(dir() / "A1.mni", 100);
  EXPECT_EQ(read.failure, "");
  EXPECT_EQ(read.bytes, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_FALSE(descriptor_0_open());
  std::string reason;
  EXPECT_TRUE(file_replace_whole(dir() / "A1.mni", {4, 5}, &reason)) << reason;
  EXPECT_FALSE(descriptor_0_open());
  EXPECT_TRUE(files_replace_whole({{dir() / "B1.mni", {6}}, {dir() / "A1.mni", {7}}}, &reason))
      << reason;
  EXPECT_FALSE(descriptor_0_open());
  EXPECT_EQ(read_file("A1.mni"), std::vector<uint8_t>{7});
  EXPECT_EQ(read_file("B1.mni"), std::vector<uint8_t>{6});
  EXPECT_EQ(names(), (std::set<std::string>{"A1.mni", "B1.mni"}));
}

} // namespace
} // namespace tavix::test_support
