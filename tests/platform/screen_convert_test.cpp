// Planar-to-pixel conversion: bit order, plane weights, and agreement of the three readers.
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/screen.h"
#include "platform/screen_convert_paths.h"
#include "platform/vga.h"
#include "support/editor_fixture.h"
#include "support/processor_paths.h"

namespace {

using namespace platform;

class ScreenConvertTest : public tavix::test_support::EditorTest {};

TEST_F(ScreenConvertTest, MostSignificantBitIsTheLeftmostPixelAndPlanePIsColourBitP) {
  // Byte 80 * 2 + 1 = 161 is the second byte of row 2, so its bits 7 to 0 are x 8 to 15.
  vga_plane_poke(0, 80 * 2 + 1, 0x80); // pixel (8, 2) gets colour bit 0
  // 0x81 sets bits 7 and 0: x 8 now has 1 + 8 = 9, while x 15 has bit 3 alone, 8.
  vga_plane_poke(3, 80 * 2 + 1, 0x81); // pixels (8, 2) and (15, 2) get colour bit 3
  EXPECT_EQ(screen_pixel(8, 2), 9);
  EXPECT_EQ(screen_pixel(15, 2), 8);
  EXPECT_EQ(screen_pixel(9, 2), 0);
  EXPECT_EQ(screen_pixel(-1, 0), 0);
  EXPECT_EQ(screen_pixel(640, 0), 0);
}

TEST_F(ScreenConvertTest, IndexedAndRgbAgreeWithSinglePixelReads) {
  // 29 is odd, so a plane's bytes repeat only after 256 offsets, and at one offset the planes
  // differ: a shifted byte or a swapped plane shows.
  for (int plane = 0; plane < 4; ++plane)
    for (uint32_t offset = 0; offset < VGA_VISIBLE_BYTES; ++offset)
      vga_plane_poke(plane, offset, uint8_t(offset * 29 + plane * 71));
  vga_plane_poke(0, VGA_VISIBLE_BYTES, 0xFF); // off-screen bytes are not shown
  // The conversion chooses its way by the processor: each way, the whole screen.
  tavix::test_support::on_every_processor_path([] {
    // Room past the screen's pixels, which the conversion must leave alone.
    constexpr int PAST = 64;
    // 0xEE is above the highest colour, 15, so a pixel the conversion skipped shows as well as a
    // write past the end.
    std::vector<uint8_t> indexed(640 * 480 + PAST, 0xEE);
    std::vector<uint32_t> rgb(640 * 480 + PAST, 0xEEEEEEEEu);
    screen_to_indexed(indexed.data());
    screen_to_rgb(rgb.data());
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const uint8_t colour = screen_pixel(x, y);
        // ASSERT leaves the lambda at the first wrong pixel, where EXPECT could report 307200 of
        // them.
        ASSERT_EQ(indexed[y * 640 + x], colour) << x << "," << y;
        ASSERT_EQ(rgb[y * 640 + x], DEFAULT_PALETTE[colour]) << x << "," << y;
      }
    }
    EXPECT_EQ(std::vector<uint8_t>(indexed.end() - PAST, indexed.end()),
              std::vector<uint8_t>(PAST, 0xEE));
    EXPECT_EQ(std::vector<uint32_t>(rgb.end() - PAST, rgb.end()),
              std::vector<uint32_t>(PAST, 0xEEEEEEEEu));
  });
}

TEST_F(ScreenConvertTest, RgbScreenConvertsTheChangedRowsOnly) {
  for (uint32_t offset = 0; offset < VGA_VISIBLE_BYTES; ++offset)
    vga_planes_poke(offset, offset * 2654435761u);
  std::vector<uint32_t> expected(640 * 480);
  RgbScreen screen;
  // Compares with a fresh conversion of the whole screen, so a changed row that refresh missed
  // shows even when the range it returned looks right.
  const auto matches_screen = [&] {
    screen_to_rgb(expected.data());
    return std::equal(expected.begin(), expected.end(), screen.pixels());
  };
  // Nothing has been converted yet, so the first refresh must take the whole screen; the next,
  // with no write between, none of it.
  ScreenRows rows = screen.refresh();
  EXPECT_EQ(rows.first, 0);
  EXPECT_EQ(rows.end, 480);
  EXPECT_TRUE(matches_screen());
  EXPECT_TRUE(screen.refresh().empty());

  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> pixels; // (x, y) set to colour 13
    int first, end;
  };
  // The cases build on each other without a clear. Rows 7 and 479 give one range, 7 to 480, with
  // the unchanged rows between; drawing (5, 100) in its own colour again writes the same bytes and
  // must count as no change.
  const Case cases[] = {
      {"one pixel", {{5, 100}}, 100, 101},
      {"rows apart", {{639, 7}, {0, 479}}, 7, 480},
      {"the same colour again", {{5, 100}}, 0, 0},
  };
  for (const Case& c : cases) {
    // A rectangle with both corners alike is a single pixel.
    for (const auto& [x, y] : c.pixels) draw_rectangle(x, y, x, y, 13);
    rows = screen.refresh();
    EXPECT_EQ(rows.first, c.first) << c.what;
    EXPECT_EQ(rows.end, c.end) << c.what;
    EXPECT_TRUE(matches_screen()) << c.what;
  }
  vga_plane_poke(2, VGA_VISIBLE_BYTES + 5, 0x55); // off the screen
  EXPECT_TRUE(screen.refresh().empty());
}

// Both ways of converting words, against the colour worked out bit by bit: plane p's byte is
// bits 8p..8p+7 of the word, its bit 7 the leftmost of the eight pixels.
TEST(ScreenConvertPaths, TablesAndShufflesGiveEachPixelItsPlanesBits) {
  std::vector<uint32_t> words = {0x00000000u, 0xFFFFFFFFu, 0x80000000u, 0x00000001u,
                                 0x0F0F0F0Fu, 0xF0F0F0F0u, 0x01020408u, 0x80402010u};
  uint32_t next = 12345;
  while (words.size() < 400) words.push_back(next = next * 1664525u + 1013904223u);
  std::vector<uint8_t> expected_indices;
  for (uint32_t word : words)
    for (int pixel = 0; pixel < 8; ++pixel) {
      // For 0x01020408, pixel 4 finds plane 0's bit at shift 7 - 4 = 3 and gets colour 1; pixel 7
      // finds plane 3's at shift 24 and gets colour 8.
      uint8_t colour = 0;
      for (int plane = 0; plane < 4; ++plane)
        colour |= ((word >> (8 * plane + 7 - pixel)) & 1) << plane;
      expected_indices.push_back(colour);
    }
  std::vector<uint32_t> expected_rgb;
  for (uint8_t colour : expected_indices) expected_rgb.push_back(DEFAULT_PALETTE[colour]);

  using namespace screen_convert_internal;
  std::vector<uint8_t> indices(expected_indices.size());
  std::vector<uint32_t> rgb(expected_rgb.size());
  words_to_indexed_by_tables(words.data(), words.size(), indices.data());
  words_to_rgb_by_tables(words.data(), words.size(), rgb.data());
  EXPECT_EQ(indices, expected_indices);
  EXPECT_EQ(rgb, expected_rgb);

  // Refilled so that what the tables wrote can't pass for the shuffles' result.
  std::fill(indices.begin(), indices.end(), 0xEE);
  std::fill(rgb.begin(), rgb.end(), 0xEEEEEEEEu);
  // A false return means that nothing can be compared here; the table checks above have run by
  // then.
  if (!words_to_indexed_by_shuffles(words.data(), words.size(), indices.data()) ||
      !words_to_rgb_by_shuffles(words.data(), words.size(), rgb.data()))
    GTEST_SKIP() << "no byte shuffles on this processor";
  EXPECT_EQ(indices, expected_indices);
  EXPECT_EQ(rgb, expected_rgb);
}

} // namespace
