/*
 * Writes made-up resource files, runs LOADGRAPHICS on them and compares the globals it fills: the
 * frame table and the actor, font and sprite data. File bytes follow a salted counting pattern, so
 * an expected value can be worked out from the file and the offset it is read from. The cases are
 * zero, negative and huge frame sizes, and files that end early.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/graphics_files.h"
#include "model/actor_geometry.h"
#include "model/globals.h"
#include "model/startup.h"
#include "support/data_files.h"
#include "support/editor_fixture.h"

namespace tavix {
namespace {

using test_support::put_word;

class GraphicsFilesTest : public test_support::EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    initialise_globals();
  }

  // Resource files of the given lengths, every byte its offset's low byte plus a salt; the
  // frame table holds the given (height, width) records from frame 0 on.
  void write_resources(const std::vector<std::pair<int16_t, int16_t>>& frames, size_t actors_bytes,
                       size_t players_bytes) const {
    // The first record comes after 534 filler bytes. The filler is nonzero, so a size read from
    // the wrong place does not pass for an empty record.
    std::vector<uint8_t> info(534, 0xEE);
    for (auto [height, width] : frames) {
      put_word(info, uint16_t(height));
      put_word(info, uint16_t(width));
      put_word(info, 0xEEEE);
      put_word(info, 0xEEEE);
    }
    write_file("actrinfo.mni", info);
    write_file("actors.mni", counting(actors_bytes, 1));
    write_file("fonts.mni", counting(4000, 2));
    write_file("players.mni", counting(players_bytes, 3));
  }

  static std::vector<uint8_t> counting(size_t size, uint8_t salt) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i + salt);
    return bytes;
  }
};

TEST_F(GraphicsFilesTest, FrameTableOffsetsFromTheSizes) {
  // A frame takes 40 * height * width bytes: 240 for the first, 40 for the second, and -80 for
  // height -1, which brings 280 back to 200.
  write_resources({{2, 3}, {1, 1}, {0, 5}, {-1, 2}}, 191910, 17000);
  LOADGRAPHICS();
  EXPECT_EQ(ACTORINFO[0].XLENGTH, 3);
  EXPECT_EQ(ACTORINFO[0].YLENGTH, 2);
  EXPECT_EQ(ACTORINFO[0].DATASTART, 0);
  EXPECT_EQ(ACTORINFO[1].XLENGTH, 1);
  EXPECT_EQ(ACTORINFO[1].DATASTART, 240);
  EXPECT_EQ(ACTORINFO[2].DATASTART, 280);
  EXPECT_EQ(ACTORINFO[3].DATASTART, 280); // a zero-height frame adds nothing
  EXPECT_EQ(ACTORINFO[4].DATASTART, 200); // a negative one goes back
  // Records past the end of the file read as 0.
  EXPECT_EQ(ACTORINFO[5].XLENGTH, 0);
  EXPECT_EQ(ACTORINFO[513].DATASTART, 200);
}

TEST_F(GraphicsFilesTest, ShortFilesReadZerosPastTheirEnd) {
  write_resources({}, 100000, 16500);
  // Filled with 0xFF first, so the zeros expected further down must come from the load.
  std::fill(ACTORDATA.begin(), ACTORDATA.end(), 0xFF);
  TAVIXSPRITE.fill(0xFF);
  LOADGRAPHICS();
  ASSERT_EQ(ACTORDATA.size(), 191910u);
  EXPECT_EQ(ACTORDATA[0], 1);
  EXPECT_EQ(ACTORDATA[99999], uint8_t(99999 + 1));
  EXPECT_TRUE(
      std::all_of(ACTORDATA.begin() + 100000, ACTORDATA.end(), [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(FONTS[0][0], 2);
  EXPECT_EQ(FONTS[99][39], uint8_t(3999 + 2));
  // The sprite starts at offset 16400 of the file, so 16500 bytes leave it 100 and index 100 is
  // the first zero.
  EXPECT_EQ(TAVIXSPRITE[0], uint8_t(16400 + 3));
  EXPECT_EQ(TAVIXSPRITE[99], uint8_t(16499 + 3));
  EXPECT_EQ(TAVIXSPRITE[100], 0);
  EXPECT_EQ(TAVIXSPRITE[599], 0);
}

TEST_F(GraphicsFilesTest, HugeFrameSizesWrapTheRunningOffset) {
  // 40 * 32767 * 32767 per frame overflows 32 bits; the offsets wrap instead of failing.
  write_resources(std::vector<std::pair<int16_t, int16_t>>(FRAMES, {32767, 32767}), 10, 10);
  LOADGRAPHICS();
  // Multiplied in 64 bits, then cut to 32: 42947051560 becomes 4292345896.
  const uint32_t step = static_cast<uint32_t>(uint64_t{40} * 32767 * 32767);
  EXPECT_EQ(static_cast<uint32_t>(ACTORINFO[1].DATASTART), step);
  EXPECT_EQ(static_cast<uint32_t>(ACTORINFO[513].DATASTART), step * 513u);
  EXPECT_EQ(static_cast<uint32_t>(frame_start(513)), step * 513u + 670u);
}

} // namespace
} // namespace tavix
