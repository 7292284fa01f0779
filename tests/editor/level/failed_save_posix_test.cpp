// A save the disk refuses (a file-size limit stands in for a full disk) leaves the old file
// and no temporary file, and keeps the level as unsaved.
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

namespace tavix {
namespace {

class FailedSaveTest : public test_support::LevelTest {};

TEST_F(FailedSaveTest, ARefusedWriteLeavesTheOldFileAndNoTempFile) {
  const std::vector<uint8_t> old = test_support::raw_level(0x4B, 0x40, 512, 0, std::vector<uint16_t>(MAP_CELLS, 8));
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
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tavix-edit: cannot keep a backup of " + path +
                                                        ": File too large\ntavix-edit: cannot save " + path +
                                                        ": File too large\n");
  EXPECT_EQ(read_file("A1.mni"), old);
  for (const auto& entry : std::filesystem::directory_iterator(dir()))
    EXPECT_EQ(entry.path().filename(), "A1.mni") << "left behind";
  EXPECT_EQ(LEVELSAVED, FALSE);
  EXPECT_EQ(LEVEL.NUMBERACTORS, 2);
}

} // namespace
} // namespace tavix
