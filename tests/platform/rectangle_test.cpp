// Rectangle outlines: the pixels they touch, corner order, clipping.
#include <gtest/gtest.h>

#include <vector>

#include "platform/screen.h"
#include "platform/vga.h"
#include "support/editor_fixture.h"

namespace {

using namespace platform;

class RectangleTest : public tavix::test_support::EditorTest {
protected:
  // Number of screen pixels in a colour.
  static int count(int colour) {
    int n = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) n += pixel(x, y) == colour;
    return n;
  }
};

TEST_F(RectangleTest, OutlineCoversTheEdgesOnlyWhateverTheCornerOrder) {
  draw_rectangle(20, 30, 10, 40, 12); // corners given right-to-left
  EXPECT_EQ(pixel(10, 30), 12);
  EXPECT_EQ(pixel(20, 40), 12);
  EXPECT_EQ(pixel(15, 30), 12);
  EXPECT_EQ(pixel(10, 35), 12);
  EXPECT_EQ(pixel(15, 35), 0); // inside stays
  EXPECT_EQ(pixel(9, 30), 0);
  EXPECT_EQ(pixel(21, 40), 0);
  EXPECT_EQ(count(12), 2 * 11 + 2 * 9);
}

TEST_F(RectangleTest, DrawingOverKeepsNeighbouringPixelsOfTheSameByte) {
  draw_rectangle(0, 0, 639, 479, 7);
  draw_rectangle(3, 3, 3, 3, 9);
  EXPECT_EQ(pixel(3, 3), 9);
  EXPECT_EQ(pixel(2, 3), 0);
  EXPECT_EQ(pixel(0, 3), 7);
}

TEST_F(RectangleTest, PartsOffTheScreenAreNotDrawn) {
  struct Case {
    int x1, y1, x2, y2, pixels;
  };
  const Case cases[] = {
      {-10, -10, 10, 10, 11 + 11 - 1},     // only the right and bottom edges show
      {630, 470, 700, 500, 10 + 10 - 1},   // only the left and top edges show
      {-5, 100, 700, 100, 640},            // a line wider than the screen
      {-50, -50, -1, -1, 0},               // wholly off the screen
      {10, 480, 20, 490, 0},               // just below the screen
      {640, 10, 650, 20, 0},               // just right of the screen
      {-9, -9, -1, -1, 0},                 // just above and left of the screen
      {0, 0, 639, 479, 2 * 640 + 2 * 478}, // the screen border
  };
  // The video memory past the screen holds the tiles: nothing drawn may reach it.
  const auto past_the_screen = [] {
    std::vector<uint32_t> planes;
    for (uint32_t offset = VGA_VISIBLE_BYTES; offset < VGA_WINDOW_BYTES; ++offset)
      planes.push_back(vga_planes_at(offset));
    return planes;
  };
  for (const Case& c : cases) {
    screen_clear();
    const std::vector<uint32_t> before = past_the_screen();
    draw_rectangle(c.x1, c.y1, c.x2, c.y2, 5);
    EXPECT_EQ(count(5), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_TRUE(past_the_screen() == before) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

} // namespace
