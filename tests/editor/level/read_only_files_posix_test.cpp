// Files the user may read but not write: they load like any other, and a save refuses to
// replace them, so a protected level is never lost.
#include <sys/stat.h>
#include <unistd.h>

#include "editor/level/level_file.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/startup.h"
#include "platform/files.h"
#include "support/data_files.h"
#include "support/editor_fixture.h"
#include "support/unprivileged.h"

namespace tavix::test_support {
namespace {

class ReadOnlyFileTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    initialise_globals();
    READACTORS();
    // The directory stays writable for anyone: only the file itself is protected.
    std::filesystem::permissions(dir(), std::filesystem::perms::all);
    std::vector<uint16_t> map(MAP_CELLS, 8 * 7);
    level_ = raw_level(0x4B, 0x40, 512, 3, [&] {
      std::vector<uint16_t> words{0, 5, 9};
      words.insert(words.end(), map.begin(), map.end());
      return words;
    }());
    write_file("A1.mni", level_);
    ::chmod((dir() / "A1.mni").c_str(), 0444);
    platform::set_host(&keys_);
  }

  std::vector<uint8_t> level_;
  KeyHost keys_;
};

TEST_F(ReadOnlyFileTest, LoadsAndASaveLeavesItAsItWas) {
  Unprivileged nobody;
  if (!nobody.effective()) GTEST_SKIP() << "cannot drop privileges here";
  TAVIX = {1, 1};
  SELECTLEVEL();
  EXPECT_EQ(keys_.waits, 0) << "a readable file must not be reported missing";
  EXPECT_EQ(LEVEL.XLENGTH, 512);
  ASSERT_EQ(LEVEL.NUMBERACTORS, 1);
  EXPECT_EQ(ACTOR[1].XPOSITION, 5);
  EXPECT_EQ(LEVELDATA[100], 8 * 7);

  LEVELDATA[100] = 8 * 9;
  LEVELSAVED = FALSE;
  EXPECT_FALSE(SAVELEVEL());
  EXPECT_EQ(LEVELSAVED, FALSE);
  EXPECT_EQ(read_file("A1.mni"), level_);
  EXPECT_FALSE(file_exists("A1.tmp"));
}

TEST_F(ReadOnlyFileTest, WritesThroughFileOneFailWithoutChangingTheFile) {
  Unprivileged nobody;
  if (!nobody.effective()) GTEST_SKIP() << "cannot drop privileges here";
  ASSERT_TRUE(platform::file_open("A1.mni"));
  EXPECT_TRUE(platform::file_is_read_only("A1.mni"));
  EXPECT_EQ(platform::file_length(), level_.size());
  EXPECT_EQ(platform::file_read_byte(), 0x4B);
  EXPECT_FALSE(platform::file_write_byte(1));
  platform::file_close();
  EXPECT_EQ(read_file("A1.mni"), level_);
}

} // namespace
} // namespace tavix::test_support
