// The data set as a whole: the editor loads it without complaint, it comes out the same
// on every run, and the program reports wrong use.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/globals.h"
#include "app/startup.h"
#include "level/level_file.h"
#include "level/level_names.h"
#include "platform/machine.h"
#include "resources/actor_table.h"
#include "resources/graphics_files.h"
#include "sampledata/sample_data.h"
#include "sampledata/sample_data_fixture.h"
#include "video/tile_store.h"

namespace tavix::testing {
namespace {

TEST_F(SampleDataTest, EditorLoadsEveryFileAndKnowsEveryActor) {
  initialise_globals();
  try {
    LOADGRAPHICS();
    LOADGRAPHICSTOVRAM();
    READACTORS();
    for (const char* name : {"A1.mni", "B1.mni", "C1.mni", "bonus1.mni"}) {
      LOADLEVEL(name);
      EXPECT_EQ(screen_text().find("unknown actor"), std::string::npos) << name;
      EXPECT_GT(LEVEL.XLENGTH, 0) << name << " did not load";
    }
  } catch (const platform::ProgramEnd&) {
    FAIL() << "the editor stopped at a message:\n" << screen_text();
  }
  EXPECT_EQ(screen_text().find("not found"), std::string::npos);
  EXPECT_EQ(screen_text().find("Not Found"), std::string::npos);
}

std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SampleDataTest, TwoRunsWriteTheSameFiles) {
  const std::filesystem::path second = dir() / "second";
  sampledata::write_sample_data(second);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(file_bytes(entry.path()), file_bytes(second / entry.path().filename())) << entry.path().filename();
  }
  int second_files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(second)) second_files += entry.is_regular_file();
  EXPECT_EQ(files, second_files);
}

struct Invocation {
  std::string arguments;
  int status;
};

TEST_F(SampleDataTest, ProgramExitStatusTellsUsageAndWriteFailures) {
  const std::string program = std::string(TAVIX_BINARY_DIR) + "/tools/sampledata/tavix-sampledata";
  const std::string blocker = (dir() / "LIBRARY.TVX").string(); // a file where a directory should be
  const Invocation cases[] = {
      {"", 2},
      {"one two", 2},
      {blocker + "/inside", 1},
      {(dir() / "fresh" / "deeper").string(), 0},
  };
  for (const Invocation& invocation : cases) {
    const int result = std::system((program + " " + invocation.arguments + " 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(result)) << invocation.arguments;
    EXPECT_EQ(WEXITSTATUS(result), invocation.status) << invocation.arguments;
  }
  EXPECT_EQ(std::filesystem::file_size(dir() / "fresh" / "deeper" / "tiles.mni"), 64000u);
}

} // namespace
} // namespace tavix::testing
