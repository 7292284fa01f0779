// The data set as a whole: the editor loads it without complaint, it comes out the same
// on every run.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "editor/level/level_file.h"
#include "graphics/graphics_files.h"
#include "graphics/tile_store.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_names.h"
#include "model/startup.h"
#include "platform/machine.h"
#include "sampledata/sample_data.h"
#include "sampledata/sample_data_fixture.h"

namespace tavix::test_support {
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
    EXPECT_EQ(file_bytes(entry.path()), file_bytes(second / entry.path().filename()))
        << entry.path().filename();
  }
  int second_files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(second))
    second_files += entry.is_regular_file();
  EXPECT_EQ(files, second_files);
}

} // namespace
} // namespace tavix::test_support
