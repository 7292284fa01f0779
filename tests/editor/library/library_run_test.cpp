// The library screen inside the running editor, driven by a headless script.
#include <gtest/gtest.h>

#include "model/globals.h"
#include "model/level_format.h"
#include "platform/mouse.h"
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

} // namespace
} // namespace tavix::test_support
