// tavix-sampledata reports wrong use and write failures in its exit status, through the
// shell (the Windows build checks its statuses under wine in tests/wine).
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sampledata/sample_data_fixture.h"

namespace tavix::test_support {
namespace {

struct Invocation {
  std::string arguments;
  int status;
};

TEST_F(SampleDataTest, ProgramExitStatusTellsUsageAndWriteFailures) {
  const std::string program = std::string(TAVIX_BINARY_DIR) + "/tools/sampledata/tavix-sampledata";
  const std::string blocker =
      (dir() / "LIBRARY.TVX").string(); // a file where a directory should be
  const Invocation cases[] = {
      {"", 2},
      {"one two", 2},
      // An option it does not know, however short, is no folder's name.
      {"-x", 2},
      {"--fast", 2},
      {"--help", 0},
      {"--version", 0},
      {blocker + "/inside", 1},
      {(dir() / "fresh" / "deeper").string(), 0},
  };
  for (const Invocation& invocation : cases) {
    const int result = std::system(("cd '" + dir().string() + "' && " + program + " " +
                                    invocation.arguments + " >/dev/null 2>&1")
                                       .c_str());
    ASSERT_TRUE(WIFEXITED(result)) << invocation.arguments;
    EXPECT_EQ(WEXITSTATUS(result), invocation.status) << invocation.arguments;
  }
  EXPECT_EQ(std::filesystem::file_size(dir() / "fresh" / "deeper" / "tiles.mni"), 64000u);
  // A folder that cannot be made is named as such, not as the first file that failed.
  const std::string said = (dir() / "said.txt").string();
  ASSERT_EQ(WEXITSTATUS(std::system((program + " " + blocker + "/inside 2>" + said).c_str())), 1);
  const std::vector<uint8_t> bytes = read_file("said.txt");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end())
                .rfind("tavix-sampledata: cannot create " + blocker + "/inside: ", 0),
            0u)
      << std::string(bytes.begin(), bytes.end());
  EXPECT_FALSE(std::filesystem::exists(dir() / "-x"));
  EXPECT_FALSE(std::filesystem::exists(dir() / "--fast"));
}

} // namespace
} // namespace tavix::test_support
