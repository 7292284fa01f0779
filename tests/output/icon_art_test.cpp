// The program's icon: its scene in the machine's colours, and larger sizes as whole blocks.
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "output/icon_art.h"
#include "platform/screen.h"

namespace {

using platform::DEFAULT_PALETTE;

TEST(IconArtTest, TheSceneShowsSkyLedgeAndOutlinedBlockInTheirColours) {
  const std::vector<uint32_t> icon = icon::draw_icon(icon::BASE_SIZE);
  ASSERT_EQ(icon.size(), 256u);
  // Pixels lie row by row, sixteen to a row: at(5, 11) reads entry 11 * 16 + 5 = 181. Both
  // coordinates must stay within 0 to 15, since nothing checks them.
  const auto at = [&](int x, int y) { return icon[static_cast<size_t>(y) * 16 + x]; };
  EXPECT_EQ(at(0, 0), DEFAULT_PALETTE[9]);   // sky
  EXPECT_EQ(at(11, 1), DEFAULT_PALETTE[14]); // the sun
  EXPECT_EQ(at(2, 3), DEFAULT_PALETTE[13]);  // the selection outline
  EXPECT_EQ(at(0, 10), DEFAULT_PALETTE[10]); // grass
  EXPECT_EQ(at(0, 11), DEFAULT_PALETTE[6]);  // earth
  EXPECT_EQ(at(5, 11), DEFAULT_PALETTE[8]);  // a stone in it
  EXPECT_EQ(at(15, 15), DEFAULT_PALETTE[6]);
  // Pixels of each colour, the whole picture at once.
  std::map<uint32_t, int> counts;
  for (const uint32_t pixel : icon) ++counts[pixel];
  // The six counts add up to 256, the whole picture, so a single pixel in another colour fails the
  // comparison.
  EXPECT_EQ(counts, (std::map<uint32_t, int>{{DEFAULT_PALETTE[9], 123},
                                             {DEFAULT_PALETTE[6], 63},
                                             {DEFAULT_PALETTE[13], 30},
                                             {DEFAULT_PALETTE[10], 20},
                                             {DEFAULT_PALETTE[14], 12},
                                             {DEFAULT_PALETTE[8], 8}}));
}

TEST(IconArtTest, LargerSizesDrawEachPixelAsAWholeBlock) {
  const std::vector<uint32_t> base = icon::draw_icon(icon::BASE_SIZE);
  for (const int size : {32, 48, 256}) {
    SCOPED_TRACE(size);
    const std::vector<uint32_t> icon = icon::draw_icon(size);
    ASSERT_EQ(icon.size(), static_cast<size_t>(size) * size);
    // The sizes are multiples of 16, so the division is exact: 2, 3 and 16.
    const int factor = size / icon::BASE_SIZE;
    // Gathered in one flag, so a wrong picture reports one failure for its size instead of one for
    // each pixel.
    bool same = true;
    // Dividing by the factor leads back to the base pixel. At size 48, pixel (47, 5) belongs to
    // base pixel (15, 1), entry 31.
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        same = same && icon[static_cast<size_t>(y) * size + x] ==
                           base[static_cast<size_t>(y / factor) * 16 + x / factor];
    EXPECT_TRUE(same);
  }
}

} // namespace
