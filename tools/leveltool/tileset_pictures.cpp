/*
 * Draws the pictures of the tilesets: each tile set as one grid, and each actor type as an image
 * just large enough for its parts, with its anchor. Every image starts out filled with the
 * transparent index and is drawn over; the masked tiles and the actors then get a pass over their
 * pixels that settles which are transparent or which colour they show.
 */
#include "leveltool/tileset_pictures.h"

#include <algorithm>

#include "leveltool/level_graphics.h"
#include "leveltool/level_source.h"
#include "leveltool/tile_mapping.h"
#include "model/actor_geometry.h"
#include "model/tile_store_address.h"

namespace leveltools {

namespace {

// Eight rows of MASKED_ROW_BYTES.
constexpr int MASKED_RECORD_BYTES = 40;
constexpr int MASKED_ROW_BYTES = 5; // the mask byte, then the four plane bytes

Image store_tiles(uint32_t first_address, int count) {
  Image image;
  image.width = TILESET_COLUMNS * CELL_PIXELS;
  // Rounded up to whole rows of tiles, so a last row that is only partly filled still has room;
  // its unused cells stay transparent.
  image.height = (count + TILESET_COLUMNS - 1) / TILESET_COLUMNS * CELL_PIXELS;
  image.pixels.assign(size_t(image.width) * image.height, TRANSPARENT_INDEX);
  for (int t = 0; t < count; ++t)
    draw_store_tile(image, int32_t(first_address) + CELL_PIXELS * t,
                    t % TILESET_COLUMNS * CELL_PIXELS, t / TILESET_COLUMNS * CELL_PIXELS);
  return image;
}

} // namespace

Image solid_tiles_picture() { return store_tiles(tavix::SOLID_STORE, SOLID_TILE_COUNT); }

Image masked_tiles_picture(const std::filesystem::path& data_dir) {
  Image image = store_tiles(tavix::MASKED_STORE, MASKED_TILE_COUNT);
  const std::vector<uint8_t> file = read_input(graphics_file(data_dir, "masktile.mni"),
                                               uint64_t{MASKED_TILE_COUNT} * MASKED_RECORD_BYTES)
                                        .bytes;
  for (int t = 0; t < MASKED_TILE_COUNT; ++t) {
    for (int row = 0; row < CELL_PIXELS; ++row) {
      // Tile 2, row 3 has its mask byte at 2 * 40 + 3 * 5 = 95.
      const size_t at = size_t(t) * MASKED_RECORD_BYTES + size_t(row) * MASKED_ROW_BYTES;
      const uint8_t mask =
          at < file.size() ? file[at] : 0; // a short file: its missing tiles opaque
      uint8_t* out = &image.pixels[size_t(t / TILESET_COLUMNS * CELL_PIXELS + row) * image.width +
                                   size_t(t % TILESET_COLUMNS * CELL_PIXELS)];
      // Bit 7 is the leftmost pixel. A set bit clears only pixels of colour 0; a pixel with a
      // colour keeps it even under a set bit.
      for (int bit = 7; bit >= 0; --bit, ++out)
        if ((mask >> bit) & 1 && *out == 0) *out = TRANSPARENT_INDEX;
    }
  }
  return image;
}

ActorPicture actor_picture(int16_t type) {
  tavix::SpritePart parts[tavix::MAX_ACTOR_PARTS];
  const int count = tavix::actor_parts(type, parts);
  // The cells the parts cover, relative to the anchor cell; at least the anchor cell itself.
  int left = 0, top = 0, right = 1, bottom = 1;
  // Turned inside out so that the first part sets all four edges. Without parts the one-cell box
  // must stay, as the widths below would overflow.
  if (count > 0) {
    left = top = INT32_MAX;
    right = bottom = INT32_MIN;
  }
  for (int p = 0; p < count; ++p) {
    left = std::min(left, parts[p].dx);
    top = std::min(top, parts[p].dy);
    right = std::max(right, parts[p].dx + parts[p].width);
    bottom = std::max(bottom, parts[p].dy + parts[p].height);
  }
  ActorPicture picture;
  picture.image.width = (right - left) * CELL_PIXELS;
  picture.image.height = (bottom - top) * CELL_PIXELS;
  picture.image.pixels.assign(size_t(picture.image.width) * picture.image.height,
                              TRANSPARENT_INDEX);
  // A single part at dx -1, dy -2, 3 cells wide and high, gives left -1, top -2, right 2, bottom
  // 1: a picture of 3 by 3 cells with anchor_x 1 and anchor_y 1, the latter counted up from the
  // bottom edge. The actor is drawn at (1, 2), which brings its top left cell to (0, 0).
  picture.anchor_x = -left;
  picture.anchor_y = bottom;
  draw_actor(picture.image, type, -left, -top);
  // A kept pixel ORs the sprite colour into the transparent index's bit: over black, what
  // shows is the colour alone.
  for (uint8_t& pixel : picture.image.pixels)
    if (pixel > TRANSPARENT_INDEX) pixel = static_cast<uint8_t>(pixel & 0x0F);
  return picture;
}

} // namespace leveltools
