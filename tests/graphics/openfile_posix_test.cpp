// A resource file that two files of the folder could be, none under its exact name: the
// usual "not found" end, and a line on stderr that names both, so the user knows which to
// rename. Only a case-sensitive system can hold such a pair.
#include <string>

#include <gtest/gtest.h>

#include "editor/video/level_view.h"
#include "graphics/openfile.h"
#include "model/globals.h"
#include "model/startup.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "support/data_files.h"
#include "support/editor_fixture.h"

namespace tavix {
namespace {

class AmbiguousFileTest : public test_support::EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    platform::set_host(&keys);
  }
  test_support::KeyHost keys;
};

TEST_F(AmbiguousFileTest, SeveralCandidatesEndAsNotFoundAndAreNamedOnce) {
  write_file("TILES.MNI", {1});
  write_file("Tiles.mni", {2});
  testing::internal::CaptureStderr();
  EXPECT_THROW(OPENFILE("tiles.mni"), platform::ProgramEnd);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(text_row(1).substr(0, 24), "tiles.mni      not found");
  EXPECT_NE(said.find("tiles.mni: several files in"), std::string::npos) << said;
  EXPECT_NE(said.find("(TILES.MNI, Tiles.mni)"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
  // The first time only: the same name looked up again in the same folder says nothing more.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(open_existing_file("tiles.mni"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(read_file("TILES.MNI"), std::vector<uint8_t>{1});
  EXPECT_EQ(read_file("Tiles.mni"), std::vector<uint8_t>{2});
}

// The backdrop preview looks before it opens, so a missing backdrop file is no open's failure:
// it names the candidates all the same.
TEST_F(AmbiguousFileTest, BackdropPreviewNamesTheCandidates) {
  initialise_globals(); // the backdrop table; episode 1
  LEVEL.BACKGROUND = 0x4B;
  write_file("BDNEWSKY.MNI", {1});
  write_file("BdNewSky.mni", {2});
  testing::internal::CaptureStderr();
  DRAWBACKGROUND(0, 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("bdnewsky.mni: several files in"), std::string::npos) << said;
  EXPECT_NE(said.find("(BDNEWSKY.MNI, BdNewSky.mni)"), std::string::npos) << said;
}

} // namespace
} // namespace tavix
