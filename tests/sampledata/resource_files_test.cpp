// The graphics resource files: lengths, the sprite file's layout, the hero's place and
// tiles and markers that can be told apart.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sampledata/sample_data_fixture.h"

namespace tavix::test_support {
namespace {

constexpr int FRAMES = 514;
// The frame records start here, 8 bytes each, so actrinfo.mni ends at 534 + 8 * 514 = 4646 bytes.
constexpr size_t FRAME_TABLE_OFFSET = 534;

struct FileLength {
  const char* name;
  size_t bytes;
};

TEST_F(SampleDataTest, ResourceFilesHaveTheLengthsTheEditorReads) {
  const FileLength lengths[] = {
      {"tiles.mni", 64000},
      {"masktile.mni", 40000},
      {"actrinfo.mni", FRAME_TABLE_OFFSET + 8 * FRAMES},
      {"actors.mni", 191910},
      {"fonts.mni", 4000},
      {"players.mni", 17000},
  };
  for (const FileLength& file : lengths)
    EXPECT_EQ(read_file(file.name).size(), file.bytes) << file.name;
}

// Walks the frames in table order and adds up their sizes, since the position of each frame's
// pixels is checked as the sum of all that lies before it.
TEST_F(SampleDataTest, FramesLieBackToBackWithTheTwoUnusedRunsBeforeFrames210And359) {
  const std::vector<uint8_t> table = read_file("actrinfo.mni");
  const std::vector<uint8_t> actors = read_file("actors.mni");
  size_t offset = 0;
  for (int frame = 0; frame < FRAMES; ++frame) {
    const size_t record = FRAME_TABLE_OFFSET + 8 * frame;
    const int height = word_at(table, record);
    const int width = word_at(table, record + 2);
    ASSERT_GE(height, 1) << "frame " << frame;
    ASSERT_GE(width, 1) << "frame " << frame;
    // These two runs are the only bytes that belong to no frame: 191910 - 15 - 655 = 191240, which
    // is 4781 cells of 40 bytes.
    const size_t gap = frame == 210 ? 15 : frame == 359 ? 655 : 0;
    for (size_t i = 0; i < gap; ++i)
      ASSERT_EQ(actors.at(offset + i), 0) << "unused byte before frame " << frame;
    offset += gap;
    // Every frame's top-left pixel is transparent: a frame that starts elsewhere shows up.
    ASSERT_TRUE(actors.at(offset) & 0x80) << "frame " << frame << " does not start at " << offset;
    // A frame 2 cells wide and 3 high takes 240 bytes. The size has to be added after the checks,
    // which need the frame's start.
    offset += size_t(40) * width * height;
  }
  // Ending exactly at the file's length rules out bytes left over after the last frame.
  EXPECT_EQ(offset, actors.size());
}

TEST_F(SampleDataTest, HeroCellsStartAtOffset16400AndNothingElseIsDrawn) {
  const std::vector<uint8_t> players = read_file("players.mni");
  int drawn_rows_before = 0, drawn_rows_in_hero = 0;
  // row is a byte offset that moves by one pixel row: a mask byte and four plane bytes. A mask of
  // 0xFF leaves all eight pixels transparent, so such a row counts as not drawn.
  for (size_t row = 0; row < players.size(); row += 5) {
    const bool drawn = players[row] != 0xFF;
    (row >= 16400 && row < 17000 ? drawn_rows_in_hero : drawn_rows_before) += drawn;
  }
  EXPECT_EQ(drawn_rows_before, 0);
  EXPECT_GT(drawn_rows_in_hero, 100); // most of the 120 pixel rows show part of the figure
}

TEST_F(SampleDataTest, EverySolidTileIsDifferent) {
  const std::vector<uint8_t> tiles = read_file("tiles.mni");
  std::set<std::string> pictures;
  for (size_t tile = 0; tile < 2000; ++tile)
    pictures.insert(std::string(tiles.begin() + 32 * tile, tiles.begin() + 32 * tile + 32));
  EXPECT_EQ(pictures.size(), 2000u);
}

TEST_F(SampleDataTest, EveryMaskedTileIsDifferentAndHasTransparentAndDrawnPixels) {
  const std::vector<uint8_t> tiles = read_file("masktile.mni");
  std::set<std::string> pictures;
  for (size_t tile = 0; tile < 1000; ++tile) {
    int transparent = 0;
    // The first of each row's five bytes is the mask, with a set bit for a transparent pixel. Over
    // eight rows the count runs from 0, fully opaque, to 64, nothing drawn.
    for (size_t row = 0; row < 8; ++row)
      transparent += __builtin_popcount(tiles[40 * tile + 5 * row]);
    EXPECT_GT(transparent, 0) << "masked tile " << tile;
    EXPECT_LT(transparent, 64) << "masked tile " << tile;
    pictures.insert(std::string(tiles.begin() + 40 * tile, tiles.begin() + 40 * tile + 40));
  }
  EXPECT_EQ(pictures.size(), 1000u);
}

TEST_F(SampleDataTest, MarkerCellsAreDrawnAndDifferFromEachOther) {
  const std::vector<uint8_t> fonts = read_file("fonts.mni");
  std::set<std::string> markers;
  // Cell 0 is left out, which makes 99 markers of the 100 cells in the file.
  for (size_t entry = 1; entry < 100; ++entry) {
    const std::string cell(fonts.begin() + 40 * entry, fonts.begin() + 40 * entry + 40);
    std::set<std::string> rows; // the four plane bytes of each pixel row
    // The mask byte is skipped. A cell filled evenly has eight equal rows and leaves a single
    // entry in the set.
    for (size_t row = 0; row < 8; ++row) rows.insert(cell.substr(5 * row + 1, 4));
    EXPECT_GT(rows.size(), 1u) << "marker " << entry << " shows no figure";
    markers.insert(cell);
  }
  EXPECT_EQ(markers.size(), 99u);
}

} // namespace
} // namespace tavix::test_support
