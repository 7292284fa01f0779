// The masked tiles' picture for Tiled: a pixel is see-through exactly where its tile's mask
// shows the background and its colour is black, for every tile of the file.
#include <gtest/gtest.h>

#include "leveltool/level_graphics.h"
#include "leveltool/tile_mapping.h"
#include "leveltool/tileset_pictures.h"
#include "support/editor_fixture.h"

namespace {

class TilesetPicturesTest : public tavix::test_support::EditorTest {};

TEST_F(TilesetPicturesTest, MaskedTilesAreSeeThroughWhereTheirOwnMaskSaysSo) {
  install_sample_data();
  // Per tile and pixel row: a mask byte, then the four plane bytes. Black rows with a mask that
  // differs from tile to tile and row to row; row 7 white under a full mask stays white.
  std::vector<uint8_t> file(40 * leveltools::MASKED_TILE_COUNT, 0);
  auto mask_of = [](int tile, int row) { return uint8_t(tile * 7 + row * 29 + 1); };
  for (int tile = 0; tile < leveltools::MASKED_TILE_COUNT; ++tile) {
    for (int row = 0; row < 7; ++row) file[size_t(tile * 40 + row * 5)] = mask_of(tile, row);
    file[size_t(tile * 40 + 35)] = 0xFF;
    for (int plane = 1; plane <= 4; ++plane) file[size_t(tile * 40 + 35 + plane)] = 0xFF;
  }
  write_file("masktile.mni", file);
  leveltools::load_graphics(dir());
  const leveltools::Image picture = leveltools::masked_tiles_picture(dir());

  for (const int tile : {0, 1, 39, 40, 517, 999}) {
    const int left = tile % leveltools::TILESET_COLUMNS * 8,
              top = tile / leveltools::TILESET_COLUMNS * 8;
    for (int row = 0; row < 8; ++row)
      for (int x = 0; x < 8; ++x) {
        const uint8_t shown = picture.pixels[size_t(top + row) * picture.width + size_t(left + x)];
        const bool see_through = row < 7 && (mask_of(tile, row) >> (7 - x) & 1);
        EXPECT_EQ(shown, row == 7      ? 15
                         : see_through ? leveltools::TRANSPARENT_INDEX
                                       : 0)
            << "tile " << tile << " pixel (" << x << ", " << row << ")";
      }
  }
}

// A short file (here cut one byte into tile 500): the mask bytes it has count, the tiles and
// rows it lacks are opaque, and nothing past its end is read.
TEST_F(TilesetPicturesTest, AShortMaskedTilesFileLeavesWhatItLacksOpaque) {
  install_sample_data();
  std::vector<uint8_t> file(40 * 500 + 1, 0xFF);
  for (size_t at = 0; at < file.size(); ++at)
    if (at % 5 != 0) file[at] = 0; // black rows, every pixel see-through by its mask
  write_file("masktile.mni", file);
  leveltools::load_graphics(dir());
  const leveltools::Image picture = leveltools::masked_tiles_picture(dir());
  const auto shown = [&](int tile, int x, int row) {
    const int left = tile % leveltools::TILESET_COLUMNS * 8,
              top = tile / leveltools::TILESET_COLUMNS * 8;
    return picture.pixels[size_t(top + row) * picture.width + size_t(left + x)];
  };
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(shown(499, x, 7), leveltools::TRANSPARENT_INDEX) << "the last whole tile";
    EXPECT_EQ(shown(500, x, 0), leveltools::TRANSPARENT_INDEX)
        << "the one mask byte of the cut tile";
    EXPECT_NE(shown(500, x, 1), leveltools::TRANSPARENT_INDEX) << "the cut tile's missing rows";
    EXPECT_NE(shown(999, x, 7), leveltools::TRANSPARENT_INDEX) << "a missing tile";
  }
}

// An actor's picture for Tiled covers all the pictures the level view draws for it, and its
// anchor says where its own cell lies in it; a type that draws nothing gets one see-through
// cell on its own cell. The sample springboard (type 2) draws a 3 x 4 picture from a cell left
// of and three above its own, type 136 a 3 x 4 one hanging below from a cell left of its own,
// type 124 a 2 x 2 one and a 3 x 3 one reaching higher.
TEST_F(TilesetPicturesTest, AnActorsPictureCoversAllItDrawsAndKnowsItsCell) {
  install_sample_data();
  leveltools::load_graphics(dir());
  const struct {
    int16_t type;
    int width, height, anchor_x, anchor_y;
    bool empty;
  } cases[] = {
      {2, 24, 32, 1, 1, false},  {136, 24, 32, 1, 4, false}, {124, 24, 24, 0, 1, false},
      {20000, 8, 8, 0, 1, true}, {-1, 8, 8, 0, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const leveltools::ActorPicture picture = leveltools::actor_picture(c.type);
    EXPECT_EQ(picture.image.width, c.width);
    EXPECT_EQ(picture.image.height, c.height);
    EXPECT_EQ(picture.anchor_x, c.anchor_x);
    EXPECT_EQ(picture.anchor_y, c.anchor_y);
    ASSERT_EQ(picture.image.pixels.size(), size_t(c.width) * c.height);
    int shown = 0;
    for (const uint8_t pixel : picture.image.pixels) {
      EXPECT_LE(pixel, leveltools::TRANSPARENT_INDEX);
      shown += pixel != leveltools::TRANSPARENT_INDEX;
    }
    EXPECT_EQ(shown == 0, c.empty) << shown << " pixels shown";
  }
}

} // namespace
