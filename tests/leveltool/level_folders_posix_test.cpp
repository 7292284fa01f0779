// A folder where two files could be one level, or one graphics file: the tool names them on
// one line and ends with status 2, never picking one. Only a case-sensitive system holds
// such a pair.
#include <filesystem>

#include "leveltool/level_tool_run.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {
namespace {

class LevelFoldersPosixTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    install_sample_data();
  }
  std::string path(const std::string& name) const { return (dir() / name).string(); }
};

TEST_F(LevelFoldersPosixTest, SeveralFilesForOneNameAreRefusedNamingThem) {
  std::filesystem::create_directories(dir() / "mod");
  write_file("mod/A2.MNI", read_file("A1.mni"));
  write_file("mod/a2.mni", read_file("A1.mni"));
  write_file("mod/B1.mni", read_file("B1.mni"));
  std::string out, err;
  EXPECT_EQ(run_level_tool({"check", path("mod")}, &out, &err), 2);
  EXPECT_EQ(err, "tavix-level: " + path("mod/A2.mni") +
                     ": several files match it and none exactly (A2.MNI, a2.mni); "
                     "rename all but one\n");
  EXPECT_NE(out.find(path("mod/B1.mni") + ": sound\n"), std::string::npos) << out;
  EXPECT_EQ(run_level_tool({"export-episode", path("mod"), "--episode", "1", "-o", path("tiled"),
                            "--dir", path(".")},
                           &out, &err),
            2);
  EXPECT_NE(err.find("(A2.MNI, a2.mni)"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;

  write_file("MASKTILE.MNI", read_file("masktile.mni"));
  std::filesystem::rename(dir() / "masktile.mni", dir() / "Masktile.mni");
  EXPECT_EQ(run_level_tool({"render", path("B1.mni"), "-o", path("b1.png")}, &out, &err), 2);
  EXPECT_NE(err.find("(MASKTILE.MNI, Masktile.mni)"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

} // namespace
} // namespace tavix::test_support
