#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "host/pointer_overlay.h"

namespace {

constexpr uint32_t BACKGROUND = 0x123456;

TEST(PointerOverlay, TipIsAtThePointerAndTheShapeIsClippedToTheFrame) {
  const struct { int x, y; } positions[] = {{0, 0}, {320, 240}, {639, 479}, {-5, -5}, {635, 470}};
  for (const auto& at : positions) {
    // The frame sits between a row above and a row below that must stay as they are; writes
    // further off are caught by the sanitizer build.
    const int width = 640, height = 480;
    std::vector<uint32_t> rows(static_cast<size_t>(width) * (height + 2), BACKGROUND);
    host::draw_pointer(rows.data() + width, width, height, at.x, at.y);
    EXPECT_TRUE(std::all_of(rows.begin(), rows.begin() + width, [](uint32_t p) {
      return p == BACKGROUND;
    })) << "the row above the frame";
    EXPECT_TRUE(std::all_of(rows.end() - width, rows.end(), [](uint32_t p) {
      return p == BACKGROUND;
    })) << "the row below the frame";
    const std::vector<uint32_t> frame(rows.begin() + width, rows.end() - width);
    if (at.x >= 0 && at.y >= 0) {
      EXPECT_NE(frame[static_cast<size_t>(at.y) * width + at.x], BACKGROUND);
    }
    int changed = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        if (frame[static_cast<size_t>(y) * width + x] == BACKGROUND) continue;
        ++changed;
        EXPECT_TRUE(x >= at.x && x < at.x + host::POINTER_WIDTH && y >= at.y &&
                    y < at.y + host::POINTER_HEIGHT);
      }
    EXPECT_GT(changed, 0) << at.x << "," << at.y;
  }
}

// What the user sees: a black outline round a white arrow, and what lies under the rest of its
// box showing through.
TEST(PointerOverlay, ArrowIsWhiteInsideABlackOutlineAndTheRestOfItsBoxShowsThrough) {
  const int width = 640, height = 480, x = 320, y = 240;
  std::vector<uint32_t> frame(static_cast<size_t>(width) * height, BACKGROUND);
  host::draw_pointer(frame.data(), width, height, x, y);
  const auto at = [&](int dx, int dy) {
    return frame[static_cast<size_t>(y + dy) * width + x + dx];
  };
  EXPECT_EQ(at(0, 0), 0x000000u) << "the tip";
  EXPECT_EQ(at(0, 10), 0x000000u) << "the left edge";
  EXPECT_EQ(at(1, 5), 0xFFFFFFu) << "inside";
  EXPECT_EQ(at(3, 8), 0xFFFFFFu) << "inside";
  EXPECT_EQ(at(9, 2), BACKGROUND) << "right of the arrow's edge";
  EXPECT_EQ(at(1, 16), BACKGROUND) << "below the tail's left";
  int outline = 0, fill = 0;
  for (uint32_t pixel : frame) {
    outline += pixel == 0x000000u;
    fill += pixel == 0xFFFFFFu;
  }
  EXPECT_GT(fill, 0);
  EXPECT_GT(outline, fill / 2) << "an outline all round";
}

} // namespace
