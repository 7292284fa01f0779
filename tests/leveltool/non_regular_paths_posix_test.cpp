// tavix-level given paths that are not regular files, or files far longer than a level: the
// real program must answer at once with one line and status 2, or read only what matters.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "leveltool/level_commands.h"
#include "leveltool/level_source.h"
#include "support/editor_fixture.h"
#include "support/non_regular_files.h"

namespace tavix::test_support {
namespace {

class LevelToolPathTest : public EditorTest {
protected:
  // Runs the installed-to-be program under a generous time-out, so that a wait on a FIFO
  // fails the test (status 124) instead of hanging it.
  int run_program(const std::string& arguments, std::string& err) const {
    const std::string program = std::string(TAVIX_BINARY_DIR) + "/tools/leveltool/tavix-level";
    const std::filesystem::path err_file = dir() / "stderr.txt";
    const std::string command = "timeout 20 " + program + " " + arguments + " </dev/null >/dev/null 2>" +
                                err_file.string();
    const int result = std::system(command.c_str());
    std::ifstream in(err_file);
    err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove(err_file);
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  }
};

TEST_F(LevelToolPathTest, APathThatIsNotARegularFileIsRefusedAtOnceOnOneLine) {
  const test_support::NonRegular refused[] = {NonRegular::FIFO, NonRegular::LINK_TO_ZERO_DEVICE, NonRegular::SOCKET};
  int number = 0;
  for (const NonRegular kind : refused) {
    const std::string name = "L" + std::to_string(++number) + ".mni";
    ASSERT_TRUE(make_non_regular(kind, dir() / name));
    for (const char* command : {"info", "check", "render"}) {
      SCOPED_TRACE(name + " " + command);
      std::string arguments = std::string(command) + " " + (dir() / name).string();
      if (std::string(command) == "render") arguments += " -o " + (dir() / "out.png").string();
      std::string err;
      EXPECT_EQ(run_program(arguments, err), 2);
      EXPECT_EQ(err, "tavix-level: cannot read " + (dir() / name).string() + ": not a regular file\n");
      EXPECT_FALSE(file_exists("out.png"));
    }
  }
}

TEST_F(LevelToolPathTest, AHugeFileIsReadOnlyAsFarAsALevelCanReachYetItsSizeIsReported) {
  const std::filesystem::path huge = dir() / "H1.mni";
  { std::ofstream create(huge); }
  std::filesystem::resize_file(huge, 100u << 20); // sparse: a width of 0 and zeros throughout
  const leveltools::LevelSource source = leveltools::read_level(huge);
  EXPECT_EQ(source.bytes.size(), LEVEL_FILE_REACH);
  EXPECT_EQ(source.file_size, 100u << 20);
  std::ostringstream out, err;
  EXPECT_EQ(leveltools::run_level_tool({"check", huge.string()}, out, err), 1);
  EXPECT_NE(out.str().find("file is 104857600 bytes, longer than the 65540 its header implies"),
            std::string::npos)
      << out.str();
}

} // namespace
} // namespace tavix::test_support
