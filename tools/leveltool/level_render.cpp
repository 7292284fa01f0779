/*
 * Paints a level into a buffer of palette indices, one byte per pixel and eight pixels per cell
 * side. render_level copies the level into the editor's globals, sizes a black image, then lays
 * down tiles, actors and grid in that order. The tile and actor passes read those globals, not the
 * level passed in, so open_in_editor has to run before them and the graphics must already be
 * loaded. save_image turns the finished buffer into a PNG.
 */
#include "leveltool/level_render.h"

#include "graphics/tile_store.h"
#include "leveltool/level_source.h"
#include "leveltool/output_files.h"
#include "model/actor_geometry.h"
#include "model/globals.h"
#include "model/map_cells.h"
#include "output/png_writer.h"
#include "platform/screen.h"
#include "platform/vga.h"

namespace leveltools {

namespace {

constexpr uint8_t GRID_COLOUR = 8;

// The colour of pixel `bit` (7 = leftmost) from four plane bytes.
uint8_t plane_colour(const uint8_t planes[4], int bit) {
  uint8_t colour = 0;
  // Plane p supplies bit p of the colour: a pixel set in planes 0 and 2 alone is colour 5.
  for (int p = 0; p < 4; ++p) colour = static_cast<uint8_t>(colour | (((planes[p] >> bit) & 1) << p));
  return colour;
}

void draw_tiles(Image& image) {
  for (int y = 0; y < tavix::LEVEL.YLENGTH; ++y) {
    for (int x = 0; x < tavix::LEVEL.XLENGTH; ++x) {
      const int32_t address = tavix::tile_store_address(tavix::map_cell_value(x, y));
      if (address < 0) continue; // names no stored tile: left black
      draw_store_tile(image, address, x * 8, y * 8);
    }
  }
}

// One cell of frame data (40 bytes: per pixel row a mask byte and four plane bytes) at pixel
// (left, top), with the view's rule per plane: keep the bits the mask keeps, OR the colour in.
void draw_cell(Image& image, const uint8_t* cell, int left, int top, bool upside_down, bool opaque) {
  // Most actors of a large level miss a small picture altogether.
  if (left <= -8 || left >= image.width || top <= -8 || top >= image.height) return;
  for (int k = 0; k < 8; ++k) {
    const int y = top + k;
    if (y < 0 || y >= image.height) continue;
    const uint8_t* row = cell + 5 * (upside_down ? 7 - k : k);
    for (int bit = 7; bit >= 0; --bit) {
      const int x = left + 7 - bit;
      if (x < 0 || x >= image.width) continue;
      uint8_t& pixel = image.pixels[size_t(y) * image.width + x];
      const uint8_t colour = plane_colour(row + 1, bit);
      const bool keep = !opaque && ((row[0] >> bit) & 1);
      // With pixel 8 and colour 3, a kept pixel becomes 11 and one not kept becomes 3; opaque
      // parts ignore the mask byte.
      pixel = static_cast<uint8_t>((keep ? pixel : 0) | colour);
    }
  }
}

void draw_part(Image& image, const tavix::SpritePart& part, int anchor_x, int anchor_y) {
  for (int j = 0; j < part.height; ++j) {
    // Turning a part over takes two steps: cell rows are swapped here, and draw_cell swaps the
    // pixel rows inside each cell.
    const int source_row = part.upside_down ? part.height - 1 - j : j;
    for (int i = 0; i < part.width; ++i) {
      const size_t offset = 40u * (size_t(source_row) * part.width + i);
      // Cells whose 40 bytes would run past the part's data are skipped. In a part 2 wide, row 1,
      // column 1 starts at byte 120 and needs 160.
      if (offset + 40 > part.data_bytes) continue;
      draw_cell(image, part.data + offset, (anchor_x + part.dx + i) * 8, (anchor_y + part.dy + j) * 8,
                part.upside_down, part.opaque);
    }
  }
}

void draw_actors(Image& image) {
  // The list counts from 1, so NUMBERACTORS itself is included; later actors are drawn over
  // earlier ones.
  for (int i = 1; i <= tavix::LEVEL.NUMBERACTORS; ++i) {
    const tavix::ACTORRECORD& actor = tavix::ACTOR[i];
    if (actor.ID >= 0) draw_actor(image, actor.ID, actor.XPOSITION, actor.YPOSITION);
  }
}

void draw_grid(Image& image) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (x % 8 == 0 || y % 8 == 0) image.pixels[size_t(y) * image.width + x] = GRID_COLOUR;
}

} // namespace

void draw_store_tile(Image& image, int32_t address, int left, int top) {
  for (int row = 0; row < 8; ++row) {
    uint8_t planes[4];
    for (int p = 0; p < 4; ++p) planes[p] = platform::vga_plane_byte(p, address + row);
    // There is no clipping here, unlike draw_cell: the full 8 x 8 block must lie inside the image.
    uint8_t* out = &image.pixels[(size_t(top) + row) * image.width + size_t(left)];
    for (int bit = 7; bit >= 0; --bit) *out++ = plane_colour(planes, bit);
  }
}

void draw_actor(Image& image, int16_t type, int anchor_x, int anchor_y) {
  tavix::SpritePart parts[tavix::MAX_ACTOR_PARTS];
  const int count = tavix::actor_parts(type, parts);
  for (int p = 0; p < count; ++p) draw_part(image, parts[p], anchor_x, anchor_y);
}

void save_image(const std::filesystem::path& path, const Image& image) {
  save_file(path, host::encode_png_indexed(image.width, image.height, image.pixels.data(),
                                           platform::DEFAULT_PALETTE.data(), int(platform::DEFAULT_PALETTE.size())));
}

void open_in_editor(const tavix::LevelFile& level) {
  tavix::LEVEL = level.header;
  tavix::LEVELDATA = level.map;
  tavix::ACTOR = level.actors;
}

Image render_level(const tavix::LevelFile& level, const RenderOptions& options) {
  if (level.header.XLENGTH == 0 || level.header.YLENGTH == 0)
    throw ToolError{"the level has no cells (width " + std::to_string(level.header.XLENGTH) + ")"};
  open_in_editor(level);
  Image image;
  image.width = level.header.XLENGTH * 8;
  image.height = level.header.YLENGTH * 8;
  image.pixels.assign(size_t(image.width) * image.height, 0);
  draw_tiles(image);
  // Actors merge with the pixels under them, so the tiles have to be down first; the grid
  // overwrites both.
  if (options.actors) draw_actors(image);
  if (options.grid) draw_grid(image);
  return image;
}

} // namespace leveltools
