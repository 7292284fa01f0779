// tavix-sampledata reports wrong use and write failures in its exit status, through the
// shell (the Windows build checks its statuses under wine in tests/wine).
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arguments/program_version.h"
#include "sampledata/sample_data_fixture.h"

namespace tavix::test_support {
namespace {

struct Invocation {
  std::string arguments;
  int status;
  std::string out, err; // what it says on each
};

std::string text_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(SampleDataTest, ProgramExitStatusTellsUsageAndWriteFailures) {
  const std::string program = std::string(TAVIX_BINARY_DIR) + "/tools/sampledata/tavix-sampledata";
  const std::string blocker =
      (dir() / "LIBRARY.TVX").string(); // a file where a directory should be
  const std::string usage = "usage: tavix-sampledata DIR\n  writes a sample data set into DIR\n";
  const std::string version = platform::version_line("tavix-sampledata");
  const Invocation cases[] = {
      {"", 2, "", usage},
      {"one two", 2, "", usage},
      {"''", 2, "", usage}, // an empty name is no folder's
      // An option it does not know, however short, is no folder's name.
      {"-x", 2, "", "tavix-sampledata: unknown option -x\n" + usage},
      {"--fast", 2, "", "tavix-sampledata: unknown option --fast\n" + usage},
      {"-", 2, "", "tavix-sampledata: unknown option -\n" + usage},
      {"--help", 0, version + usage, ""},
      {"--version", 0, version, ""},
      {"--help --version", 2, "", usage},
      {(dir() / "fresh" / "deeper").string(), 0, "", ""},
  };
  const std::filesystem::path out = dir() / "out.txt", err = dir() / "err.txt";
  for (const Invocation& invocation : cases) {
    const int result =
        std::system(("cd '" + dir().string() + "' && " + program + " " + invocation.arguments +
                     " >" + out.string() + " 2>" + err.string())
                        .c_str());
    ASSERT_TRUE(WIFEXITED(result)) << invocation.arguments;
    EXPECT_EQ(WEXITSTATUS(result), invocation.status) << invocation.arguments;
    EXPECT_EQ(text_of(out), invocation.out) << invocation.arguments;
    EXPECT_EQ(text_of(err), invocation.err) << invocation.arguments;
  }
  {
    const int result = std::system((program + " " + blocker + "/inside >/dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(result));
    EXPECT_EQ(WEXITSTATUS(result), 1);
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
  // A file of the set that cannot be written (a folder stands in its place) fails the run
  // and is named.
  const std::filesystem::path blocked = dir() / "blocked";
  std::filesystem::create_directories(blocked / "players.mni");
  ASSERT_EQ(WEXITSTATUS(std::system((program + " " + blocked.string() + " 2>" + said).c_str())), 1);
  EXPECT_EQ(text_of(said),
            "tavix-sampledata: cannot write " + (blocked / "players.mni").string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir() / "-x"));
  EXPECT_FALSE(std::filesystem::exists(dir() / "--fast"));
}

} // namespace
} // namespace tavix::test_support
