// An episode of a folder copied from the game's disks (every name in upper case) taken to
// Tiled and back: the export finds its levels and graphics in any case, and the import
// replaces the folder's own files, never adding an A1.mni beside A1.MNI.
#include <filesystem>
#include <set>

#include "leveltool/level_tool_run.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {
namespace {

class TmxEpisodeCaseTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    install_sample_data();
    install_upper_case_sample_data("UPPER");
  }
  std::string path(const std::string& name) const { return (dir() / name).string(); }
};

TEST_F(TmxEpisodeCaseTest, AnUpperCaseEpisodeGoesToTiledAndBackUnderItsOwnNames) {
  std::string out, err;
  ASSERT_EQ(run_level_tool({"export-episode", path("UPPER"), "--episode", "1", "-o", path("tiled"),
                            "--dir", path("UPPER")},
                           &out, &err),
            0)
      << err;
  EXPECT_TRUE(file_exists("tiled/A1.tmx"));
  EXPECT_TRUE(file_exists("tiled/BONUS1.tmx"));
  const std::set<std::string> before = names("UPPER");
  // An edited level comes back into the folder's own A1.MNI.
  std::vector<uint8_t> edited = read_file("UPPER/A1.MNI");
  edited[6] ^= 1;
  write_file("UPPER/A1.MNI", edited);
  EXPECT_EQ(run_level_tool({"import-episode", path("tiled/episode-1.world"), "-o", path("UPPER")},
                           &out, &err),
            0)
      << err;
  EXPECT_NE(out.find("wrote A1.MNI"), std::string::npos) << out;
  EXPECT_EQ(read_file("UPPER/A1.MNI"), read_file("A1.mni"));
  EXPECT_EQ(names("UPPER"), before);
}

} // namespace
} // namespace tavix::test_support
