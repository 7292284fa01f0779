#include <gtest/gtest.h>

#include "host/pointer_overlay.h"

namespace {

constexpr uint32_t BACKGROUND = 0x123456;

TEST(PointerOverlay, TipIsAtThePointerAndTheShapeIsClippedToTheFrame) {
  const struct { int x, y; } positions[] = {{0, 0}, {320, 240}, {639, 479}, {-5, -5}, {635, 470}};
  for (const auto& at : positions) {
    // Writes outside the frame are caught by the sanitizer build.
    const int width = 640, height = 480;
    std::vector<uint32_t> frame(static_cast<size_t>(width) * height, BACKGROUND);
    host::draw_pointer(frame.data(), width, height, at.x, at.y);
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

} // namespace
