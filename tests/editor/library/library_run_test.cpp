// The library screen inside the running editor, driven by a headless script.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/globals.h"
#include "model/level_format.h"
#include "platform/mouse.h"
#include "platform/user_folders.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

class LibraryRunTest : public EditorRunTest {
protected:
  // Level 1 of episode 1, the level the editor opens, with distinct tiles in the block the
  // script copies (map columns 12-16, rows 10-13).
  void SetUp() override {
    EditorRunTest::SetUp();
    const std::string name = "A1.mni";
    LevelFile level = level_file(name);
    ASSERT_GT(level.header.XLENGTH, 16);
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 5; ++k)
        level.map[(10 + r) * level.header.XLENGTH + 12 + k] =
            static_cast<uint16_t>(8 * (500 + r * 5 + k));
    write_file(name,
               encode_level_file(level.header, level.actors, level.header.NUMBERACTORS, level.map));
  }
};

// A block copied from the map is written into the library and comes back as the brush.
TEST_F(LibraryRunTest, AMapBlockGoesIntoTheLibraryAndBackIntoTheBrush) {
  ASSERT_EQ(run("mouse 100 100 r\n" // map block: view columns 12-16, rows 10-13
                EVENT_HANDLED "mouse 130 125 r\n" EVENT_HANDLED "mouse 130 125\n" EVENT_HANDLED
                "key 4\n" EVENT_HANDLED
                "mouse 40 40 l\n" // written with its top-left on view column 5, row 3
                EVENT_HANDLED "mouse 40 40\n" EVENT_HANDLED "key esc\n" EVENT_HANDLED
                "mouse 300 300 r\n" // a one-cell brush in between
                EVENT_HANDLED "mouse 300 300\n" EVENT_HANDLED "key 4\n" EVENT_HANDLED
                "mouse 40 40 r\n" // the written block taken back: columns 5-9, rows 3-6
                EVENT_HANDLED "mouse 79 71 r\n" EVENT_HANDLED "mouse 79 71\n" EVENT_HANDLED),
            RAN_OUT);
  ASSERT_EQ(LEVELDATA[10 * LEVEL.XLENGTH + 12], 8 * 500);
  const std::vector<uint8_t> library = read_file("LIBRARY.TVX");
  auto cell = [&](int row, int column) -> int {
    const size_t offset = static_cast<size_t>((row * 80 + column) * 2);
    return offset + 1 < library.size() ? library[offset] | library[offset + 1] << 8 : 0;
  };
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(cell(3 + r, 5 + k), LEVELDATA[(10 + r) * LEVEL.XLENGTH + 12 + k]) << r << "," << k;
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(BUFFER[r * 84 + k], LEVELDATA[(10 + r) * LEVEL.XLENGTH + 12 + k]) << r << "," << k;
  EXPECT_EQ(BUFFER[5], -1);
  EXPECT_EQ(BUFFER[4 * 84], -1);
  EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit");
  EXPECT_TRUE(platform::mouse_pointer_visible()) << "the pointer shows over the level again";
}

// The library's old version is kept as a backup before a block goes in; a backup that cannot
// be kept is told on stderr, and the block is written all the same.
TEST_F(LibraryRunTest, ABackupThatCannotBeKeptIsToldAndTheBlockWrittenAnyway) {
  ASSERT_TRUE(file_exists("LIBRARY.TVX")) << "fixture: a library to back up";
  const std::vector<uint8_t> before = read_file("LIBRARY.TVX");
  // A file where the backups' folder should be: no backup can be made.
  std::filesystem::create_directories(platform::user_data_folder());
  std::ofstream(platform::user_data_folder() / "backups") << "in the way";
  testing::internal::CaptureStderr();
  ASSERT_EQ(
      run("mouse 100 100 r\n" EVENT_HANDLED "mouse 100 100\n" EVENT_HANDLED "key 4\n" EVENT_HANDLED
          "mouse 40 40 l\n" EVENT_HANDLED "mouse 40 40\n" EVENT_HANDLED),
      RAN_OUT);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot keep a backup of LIBRARY.TVX: "), std::string::npos) << err;
  EXPECT_NE(read_file("LIBRARY.TVX"), before) << "the block written";
  EXPECT_EQ(text_from(1, 1), "LIBRARY");
}

} // namespace
} // namespace tavix::test_support
