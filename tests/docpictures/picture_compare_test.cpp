// The guide's picture check compares decoded pixels: the same picture encoded another way
// passes, and every kind of difference is named with its file.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "docpictures/picture_compare.h"
#include "output/png_writer.h"
#include "support/editor_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int PICTURE_WIDTH = 6, PICTURE_HEIGHT = 4;
const uint32_t PICTURE_PALETTE[] = {0x000000, 0x0000AA, 0xFFFF55};

// Indices run 0, 1, 2 and start over; as the width 6 is a multiple of 3, each row reads 0 1 2 0 1
// 2.
std::vector<uint8_t> indices() {
  std::vector<uint8_t> picture(PICTURE_WIDTH * PICTURE_HEIGHT);
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i % 3);
  return picture;
}

std::vector<uint32_t> rgb(const std::vector<uint8_t>& picture) {
  std::vector<uint32_t> pixels;
  for (uint8_t index : picture) pixels.push_back(PICTURE_PALETTE[index]);
  return pixels;
}

// The pixel count must equal width * height, since the encoder gets only a bare pointer and the
// two sizes.
std::vector<uint8_t> rgb_png(std::vector<uint32_t> pixels, int width = PICTURE_WIDTH,
                             int height = PICTURE_HEIGHT) {
  return host::encode_png_rgb(width, height, pixels.data());
}

class PictureCompareTest : public tavix::test_support::EditorTest {
protected:
  // ASSERT_TRUE needs a function returning void, and a failed write leaves only this helper: the
  // test body goes on.
  void put(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(dir() / folder);
    ASSERT_TRUE(host::write_file_replacing(dir() / folder / name, bytes));
  }
  std::vector<std::string> compare() {
    return docpictures::compare_picture_folders(dir() / "tree", dir() / "made");
  }
};

TEST_F(PictureCompareTest, TheSamePixelsInAnotherEncodingAreTheSamePicture) {
  const std::vector<uint8_t> picture = indices();
  put("tree", "a.png",
      host::encode_png_indexed(PICTURE_WIDTH, PICTURE_HEIGHT, picture.data(), PICTURE_PALETTE, 3));
  put("made", "a.png", rgb_png(rgb(picture)));
  // A file that is no picture, present on one side only, must not add a line to the result.
  put("tree", "notes.txt", {'x'});
  EXPECT_EQ(compare(), std::vector<std::string>{});
}

TEST_F(PictureCompareTest, EachDifferenceIsNamed) {
  const std::vector<uint32_t> pixels = rgb(indices());
  std::vector<uint32_t> one_off = pixels;
  // Index 2 * 6 + 3 = 15 is column 3 of row 2, where black 0x000000 becomes 0x000001: one pixel
  // off by the lowest blue bit.
  one_off[2 * PICTURE_WIDTH + 3] ^= 1;
  put("tree", "same.png", rgb_png(pixels));
  put("made", "same.png", rgb_png(pixels));
  put("tree", "pixel.png", rgb_png(pixels));
  put("made", "pixel.png", rgb_png(one_off));
  put("tree", "size.png", rgb_png(pixels));
  // Swapping the sides keeps all 24 pixels in the same sequence, so only the dimensions tell the
  // two apart.
  put("made", "size.png", rgb_png(pixels, PICTURE_HEIGHT, PICTURE_WIDTH));
  put("tree", "gone.png", rgb_png(pixels));
  put("made", "new.png", rgb_png(pixels));
  put("tree", "broken.png", {'n', 'o', 't'});
  put("made", "broken.png", rgb_png(pixels));
  // The order counts: names from the tree come first, alphabetically, then those found only in
  // made, which puts new.png after size.png. The matching same.png gets no line.
  EXPECT_EQ(compare(), (std::vector<std::string>{
                           "broken.png: cannot be decoded",
                           "gone.png: no script makes it any more",
                           "pixel.png: differs from what its script makes now, first at pixel 3, 2",
                           "size.png: 6 x 4 in the tree, 4 x 6 made now",
                           "new.png: made by a script but not in the tree",
                       }));
}

} // namespace
