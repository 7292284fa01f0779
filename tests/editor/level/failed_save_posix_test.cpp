// A save the disk refuses (a file-size limit stands in for a full disk) leaves the old file
// and no temporary file, and keeps the level as unsaved; one through another user's link is
// refused, and says so on one line whatever the folder is called.
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "editor/level/level_file.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/startup.h"
#include "platform/files.h"
#include "support/data_files.h"
#include "support/file_size_limit.h"
#include "support/level_fixture.h"
#include "support/planted_links.h"

namespace tavix {
namespace {

class FailedSaveTest : public test_support::LevelTest {};

TEST_F(FailedSaveTest, ARefusedWriteLeavesTheOldFileAndNoTempFile) {
  const std::vector<uint8_t> old =
      test_support::raw_level(0x4B, 0x40, 512, 0, std::vector<uint16_t>(MAP_CELLS, 8));
  write_file("A1.mni", old);
  TAVIX = {1, 1};
  LEVEL.NUMBERACTORS = 2;
  ACTOR.assign(3, ACTORRECORD{32, 1, 1});
  LEVELSAVED = FALSE;
  bool saved;
  testing::internal::CaptureStderr();
  {
    test_support::FileSizeLimit limit(1000);
    saved = SAVELEVEL();
  }
  EXPECT_FALSE(saved);
  // Why, for the user to mend, besides the screen's "Save Failed"; the backup of the old
  // version met the same limit.
  const std::string path = (dir() / "A1.mni").string();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tavix-edit: cannot keep a backup of " + path +
                ": File too large\ntavix-edit: cannot save " + path + ": File too large\n");
  EXPECT_EQ(read_file("A1.mni"), old);
  for (const auto& entry : std::filesystem::directory_iterator(dir()))
    EXPECT_EQ(entry.path().filename(), "A1.mni") << "left behind";
  EXPECT_EQ(LEVELSAVED, FALSE);
  EXPECT_EQ(LEVEL.NUMBERACTORS, 2);
}

// A level folder anyone may write into, with a newline and an escape in its name: a link that
// another user left under the level's name is not followed, for root too, and the reason is
// one line; the user's own link is followed.
TEST_F(FailedSaveTest, AnotherUsersLinkUnderTheLevelsNameIsRefusedOnOneLine) {
  if (!test_support::can_plant_links()) GTEST_SKIP() << "only root may make links of another user";
  const std::vector<uint8_t> own =
      test_support::raw_level(0x4B, 0x40, 512, 0, std::vector<uint16_t>(MAP_CELLS, 8));
  write_file("own.mni", own);
  const std::string folder = "levels\nnew\x1b[31m";
  ASSERT_TRUE(test_support::make_sticky_folder(dir() / folder, ::geteuid()));
  platform::files_set_directory(dir() / folder);
  TAVIX = {1, 1};
  LEVEL.NUMBERACTORS = 0;
  ACTOR.assign(1, ACTORRECORD{});
  const struct {
    const char* what;
    uid_t link_owner;
    bool saved;
  } cases[] = {{"another user's link", test_support::OTHER_USER, false},
               {"the user's own link", ::geteuid(), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir() / folder / "A1.mni");
    ASSERT_TRUE(test_support::plant_link((dir() / "own.mni").string(), dir() / folder / "A1.mni",
                                         c.link_owner));
    LEVELSAVED = FALSE;
    testing::internal::CaptureStderr();
    EXPECT_EQ(SAVELEVEL(), c.saved);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read_file("own.mni") == own, !c.saved);
    if (!c.saved)
      EXPECT_EQ(said,
                "tavix-edit: cannot save " + dir().string() +
                    "/levels\\nnew\\u001b[31m/A1.mni: it is a " +
                    "symbolic link of another user (uid 65534), who does not own its folder\n");
    else
      EXPECT_EQ(said, "");
  }
}

} // namespace
} // namespace tavix
