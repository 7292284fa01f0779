// File #1 under a process file-size limit: a write past it is refused and reported.
#include <sys/resource.h>

#include <csignal>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/editor_fixture.h"

namespace {

using namespace platform;

class FileSizeLimitTest : public tavix::test_support::EditorTest {};

TEST_F(FileSizeLimitTest, AWriteBeyondTheFileSizeLimitReportsFailure) {
  ASSERT_TRUE(file_open("big"));
  struct sigaction previous_action {};
  struct sigaction ignore {};
  // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the file
  // functions can report.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous_action);
  rlimit previous_limit{};
  getrlimit(RLIMIT_FSIZE, &previous_limit);
  rlimit small = previous_limit;
  // Just the soft limit is lowered, so the process may raise it again afterwards.
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

  const std::vector<uint8_t> bytes(200, 0x11);
  // The first write ends at 50; the second would end at 250, past the limit of 100.
  const bool first = file_write_block(bytes.data(), 50);
  const bool second = file_write_block(bytes.data(), 200);
  file_seek(150);
  const bool third = file_write_byte(1);

  setrlimit(RLIMIT_FSIZE, &previous_limit);
  sigaction(SIGXFSZ, &previous_action, nullptr);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_FALSE(third);
  // Part of the refused block may still have been written, so any length up to 100 is accepted.
  EXPECT_LE(file_length(), 100u);
}

} // namespace
