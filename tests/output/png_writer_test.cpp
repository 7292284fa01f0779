/*
 * Encodes small and large pictures as PNG and reads them back with the tests' own decoder,
 * comparing pixels, palette, indices and alpha with what went in. decode_png gives a result that
 * tests false on failure and puts the cause in the error string, which the tests print. Sizes and
 * palettes outside the limits must throw instead of giving a file. The last tests write into the
 * fixture's folder, to check how a file is replaced and to let ImageMagick read the results.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "output/png_writer.h"
#include "platform/screen.h"
#include "support/editor_fixture.h"
#include "support/png_reader.h"

namespace {

using tavix::test_support::decode_png;

class PngWriterTest : public tavix::test_support::EditorTest {
protected:
  // Binary mode keeps line-end bytes as they are on every system. A file that cannot be opened
  // gives an empty vector.
  std::vector<uint8_t> file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(PngWriterTest, RgbRoundTripKeepsEveryPixel) {
  const int width = 640, height = 480;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  // Red follows x, green follows y and blue their exclusive or, so swapped channels or shifted
  // rows show up. Pixel (300, 5) becomes 0x2C0529, because 300 keeps only its low byte, 0x2C.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * width + x] =
          (uint32_t(x & 0xFF) << 16) | (uint32_t(y & 0xFF) << 8) | ((x ^ y) & 0xFF);
  std::string error;
  const auto png = decode_png(host::encode_png_rgb(width, height, pixels.data()), &error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->width, width);
  EXPECT_EQ(png->height, height);
  // Colour type 2 is PNG's plain RGB; type 3, expected in the next test, is a picture with a
  // palette.
  EXPECT_EQ(png->colour_type, 2);
  EXPECT_EQ(png->pixels, pixels);
}

TEST_F(PngWriterTest, IndexedRoundTripAtLevelPictureSize) {
  const int width = 4096, height = 512;
  std::vector<uint8_t> indices(static_cast<size_t>(width) * height);
  // Runs of seven equal indices, moved on by one value with each row of 4096, so neighbouring rows
  // differ. Entry 4096 gets (585 + 1) % 16 = 10. The remainder keeps each index within the sixteen
  // palette entries.
  for (size_t i = 0; i < indices.size(); ++i)
    indices[i] = static_cast<uint8_t>((i / 7 + i / 4096) % 16);
  const std::vector<uint32_t> palette(platform::DEFAULT_PALETTE.begin(),
                                      platform::DEFAULT_PALETTE.end());
  std::string error;
  const auto png = decode_png(
      host::encode_png_indexed(width, height, indices.data(), palette.data(), 16), &error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->colour_type, 3);
  EXPECT_EQ(png->palette, palette);
  EXPECT_EQ(png->indices, indices);
}

// Index 2 is the first one past the two-entry palette and 200 is far past it; both must come back
// as 0, with no exception thrown.
TEST_F(PngWriterTest, IndexBeyondThePaletteBecomesEntryZero) {
  const uint8_t indices[4] = {0, 1, 2, 200};
  const uint32_t palette[2] = {0x112233, 0x445566};
  const auto png = decode_png(host::encode_png_indexed(4, 1, indices, palette, 2));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->indices, (std::vector<uint8_t>{0, 1, 0, 0}));
}

// The exported tilesets' transparent colour: that entry alone has no alpha, those before it
// are opaque, those after it opaque by omission; -1 leaves the picture wholly opaque.
TEST_F(PngWriterTest, TheTransparentEntryAloneHasNoAlpha) {
  const struct {
    int transparent_index;
    std::vector<uint8_t> alpha;
  } cases[] = {{-1, {}}, {0, {0}}, {2, {0xFF, 0xFF, 0}}, {3, {0xFF, 0xFF, 0xFF, 0}}};
  const uint8_t indices[4] = {0, 1, 2, 3};
  const uint32_t palette[4] = {0x112233, 0x445566, 0x778899, 0xAABBCC};
  for (const auto& c : cases) {
    std::string error;
    const auto png = decode_png(
        host::encode_png_indexed(4, 1, indices, palette, 4, c.transparent_index), &error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->alpha, c.alpha) << c.transparent_index;
    EXPECT_EQ(png->indices, (std::vector<uint8_t>{0, 1, 2, 3})) << c.transparent_index;
  }
  EXPECT_THROW(host::encode_png_indexed(4, 1, indices, palette, 4, 4), std::invalid_argument)
      << "an entry the palette lacks";
}

TEST_F(PngWriterTest, RejectsSizesAndPalettesNoFileCanHold) {
  // Only one pixel and one index stand behind the pointers passed below, so these calls rely on
  // being refused before any picture data is read.
  const uint32_t pixel = 0;
  const uint8_t index = 0;
  const int too_large = (1 << 24) + 1; // refused before a pixel is read
  for (const auto& [width, height] :
       {std::pair{0, 1}, {1, 0}, {1, -1}, {-1, 1}, {too_large, 1}, {1, too_large}}) {
    EXPECT_THROW(host::encode_png_rgb(width, height, &pixel), std::invalid_argument)
        << width << " x " << height;
    EXPECT_THROW(host::encode_png_indexed(width, height, &index, &pixel, 1), std::invalid_argument)
        << width << " x " << height;
  }
  // Just outside both ends of the allowed range, 1 to 256 entries: an index is one byte and can
  // name no more than 256.
  EXPECT_THROW(host::encode_png_indexed(1, 1, &index, &pixel, 0), std::invalid_argument);
  EXPECT_THROW(host::encode_png_indexed(1, 1, &index, &pixel, 257), std::invalid_argument);
}

TEST_F(PngWriterTest, PalettesOfOneToAllEntriesAreKept) {
  for (const int size : {1, 2, 255, 256}) {
    std::vector<uint32_t> palette;
    // The multiplier is odd, so no two entries share a colour even after the cut to 24 bits, and
    // an entry out of place is noticed. Entry 255 wraps round to 0x0100FD.
    for (int i = 0; i < size; ++i) palette.push_back((uint32_t(i) * 0x010203u) & 0xFFFFFFu);
    std::vector<uint8_t> indices;
    // Counts down from the last entry to 0, so the row uses each palette entry once.
    for (int i = 0; i < size; ++i) indices.push_back(uint8_t(size - 1 - i));
    std::string error;
    const auto png =
        decode_png(host::encode_png_indexed(size, 1, indices.data(), palette.data(), size), &error);
    ASSERT_TRUE(png) << size << ": " << error;
    EXPECT_EQ(png->palette, palette) << size;
    EXPECT_EQ(png->indices, indices) << size;
  }
}

TEST_F(PngWriterTest, FileIsReplacedWholeAndAFailedWriteLeavesNothing) {
  const uint32_t pixels[2] = {0xFF0000, 0x00FF00};
  const std::filesystem::path path = dir() / "shot.png";
  // Three bytes that are no PNG, so the decoding below succeeds only if the old content is gone.
  write_file("shot.png", {1, 2, 3});
  ASSERT_TRUE(host::write_file_replacing(path, host::encode_png_rgb(2, 1, pixels)));
  EXPECT_TRUE(decode_png(file_bytes(path)));
  EXPECT_FALSE(std::filesystem::exists(dir() / "shot.png.tmp"));

  // The parent folder does not exist: the write must report failure and must not create the
  // folder.
  EXPECT_FALSE(host::write_file_replacing(dir() / "missing" / "shot.png", {1}));
  EXPECT_FALSE(std::filesystem::exists(dir() / "missing"));
}

// A second opinion from an independent decoder, where one is installed.
TEST_F(PngWriterTest, ImageMagickReadsBothKinds) {
  // The shell's exit status is 0 only when it finds the command; without it the test is skipped,
  // not failed.
  if (std::system("command -v identify >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "identify not installed";
  const uint32_t rgb[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0, 0xFFFFFF, 0x808080};
  const uint8_t indices[6] = {0, 1, 2, 3, 4, 5};
  const std::vector<uint32_t> palette(platform::DEFAULT_PALETTE.begin(),
                                      platform::DEFAULT_PALETTE.end());
  ASSERT_TRUE(host::write_file_replacing(dir() / "rgb.png", host::encode_png_rgb(3, 2, rgb)));
  ASSERT_TRUE(host::write_file_replacing(
      dir() / "indexed.png", host::encode_png_indexed(3, 2, indices, palette.data(), 16)));
  for (const char* name : {"rgb.png", "indexed.png"}) {
    const std::filesystem::path out = dir() / "identify.txt";
    // The quotes keep a folder name with spaces in one piece. Error output goes into the same file
    // as the answer, so a warning also spoils the exact comparison below.
    const std::string command = "identify -regard-warnings -format '%m %w %h' '" +
                                (dir() / name).string() + "' > '" + out.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << name;
    std::ifstream in(out);
    std::string answer((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(answer, "PNG 3 2") << name;
  }
}

} // namespace
