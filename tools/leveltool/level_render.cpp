#include "leveltool/level_render.h"

#include <algorithm>
#include <vector>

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

// Each bit of a byte spread to the low bit of its own byte, leftmost pixel (bit 7) first in
// memory: four plane bytes make eight pixels' colours in one step.
constexpr uint64_t spread_bits(uint8_t byte) {
  uint64_t spread = 0;
  for (int bit = 0; bit < 8; ++bit) spread |= uint64_t{(byte >> bit) & 1u} << (8 * (7 - bit));
  return spread;
}

struct SpreadTable {
  uint64_t of[256];
  constexpr SpreadTable() : of() {
    for (int byte = 0; byte < 256; ++byte) of[byte] = spread_bits(uint8_t(byte));
  }
};
constexpr SpreadTable SPREAD{};

// The colours of the eight pixels of four plane bytes, leftmost first, one a byte.
uint64_t row_colours(const uint8_t planes[4]) {
  return SPREAD.of[planes[0]] | SPREAD.of[planes[1]] << 1 | SPREAD.of[planes[2]] << 2 |
         SPREAD.of[planes[3]] << 3;
}

uint8_t pixel_of(uint64_t colours, int column) { return uint8_t(colours >> (8 * column)); }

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
void draw_cell(Image& image, const uint8_t* cell, int left, int top, bool upside_down,
               bool opaque) {
  if (left <= -8 || left >= image.width || top <= -8 || top >= image.height) return;
  for (int k = 0; k < 8; ++k) {
    const int y = top + k;
    if (y < 0 || y >= image.height) continue;
    const uint8_t* row = cell + 5 * (upside_down ? 7 - k : k);
    const uint64_t colours = row_colours(row + 1);
    const uint64_t kept =
        opaque ? 0 : SPREAD.of[row[0]] * 0xFF; // 0xFF in each byte whose pixel shows through
    uint8_t* pixels = &image.pixels[size_t(y) * image.width];
    for (int column = 0; column < 8; ++column) {
      const int x = left + column;
      if (x < 0 || x >= image.width) continue;
      pixels[x] =
          static_cast<uint8_t>((pixels[x] & pixel_of(kept, column)) | pixel_of(colours, column));
    }
  }
}

void draw_part(Image& image, const tavix::SpritePart& part, int anchor_x, int anchor_y) {
  // Most actors of a large level miss a small picture altogether: their parts are not walked.
  const int64_t left = (int64_t{anchor_x} + part.dx) * 8, top = (int64_t{anchor_y} + part.dy) * 8;
  if (left + int64_t{part.width} * 8 <= 0 || left >= image.width ||
      top + int64_t{part.height} * 8 <= 0 || top >= image.height)
    return;
  for (int j = 0; j < part.height; ++j) {
    const int source_row = part.upside_down ? part.height - 1 - j : j;
    for (int i = 0; i < part.width; ++i) {
      const size_t offset = 40u * (size_t(source_row) * part.width + i);
      if (offset + 40 > part.data_bytes) continue;
      draw_cell(image, part.data + offset, (anchor_x + part.dx + i) * 8,
                (anchor_y + part.dy + j) * 8, part.upside_down, part.opaque);
    }
  }
}

void draw_actors(Image& image) {
  // Every pixel drawn becomes (pixel AND kept) OR colour, which gives the same again a second
  // time: an actor equal to the one drawn just before changes nothing. So a run of equal
  // actors, such as the zero-filled list of a short file, is drawn once.
  const tavix::ACTORRECORD* drawn = nullptr;
  // An actor's pictures follow from its type alone: each type's are found once, at its first
  // actor (a level holds up to 21,845 actors); types without a row in the table draw none.
  struct TypeParts {
    bool found = false;
    int count = 0;
    tavix::SpritePart parts[tavix::MAX_ACTOR_PARTS];
  };
  std::vector<TypeParts> of_type(tavix::ACTOR_TYPES);
  for (int i = 1; i <= tavix::LEVEL.NUMBERACTORS; ++i) {
    const tavix::ACTORRECORD& actor = tavix::ACTOR[i];
    if (actor.ID < 0 || actor.ID >= tavix::ACTOR_TYPES) continue;
    if (drawn && drawn->ID == actor.ID && drawn->XPOSITION == actor.XPOSITION &&
        drawn->YPOSITION == actor.YPOSITION)
      continue;
    TypeParts& type = of_type[size_t(actor.ID)];
    if (!type.found) {
      type.count = tavix::actor_parts(actor.ID, type.parts);
      type.found = true;
    }
    for (int p = 0; p < type.count; ++p)
      draw_part(image, type.parts[p], actor.XPOSITION, actor.YPOSITION);
    drawn = &actor;
  }
}

// A line along the top row of every cell and down its left column.
void draw_grid(Image& image) {
  for (int y = 0; y < image.height; ++y) {
    uint8_t* const row = &image.pixels[size_t(y) * image.width];
    if (y % 8 == 0)
      std::fill(row, row + image.width, GRID_COLOUR);
    else
      for (int x = 0; x < image.width; x += 8) row[x] = GRID_COLOUR;
  }
}

} // namespace

void draw_store_tile(Image& image, int32_t address, int left, int top) {
  for (int row = 0; row < 8; ++row) {
    uint8_t planes[4];
    for (int p = 0; p < 4; ++p) planes[p] = platform::vga_plane_byte(p, address + row);
    const uint64_t colours = row_colours(planes);
    uint8_t* out = &image.pixels[(size_t(top) + row) * image.width + size_t(left)];
    for (int column = 0; column < 8; ++column) out[column] = pixel_of(colours, column);
  }
}

void draw_actor(Image& image, int16_t type, int anchor_x, int anchor_y) {
  tavix::SpritePart parts[tavix::MAX_ACTOR_PARTS];
  const int count = tavix::actor_parts(type, parts);
  for (int p = 0; p < count; ++p) draw_part(image, parts[p], anchor_x, anchor_y);
}

void save_image(const std::filesystem::path& path, const Image& image) {
  save_file(path, host::encode_png_indexed(image.width, image.height, image.pixels.data(),
                                           platform::DEFAULT_PALETTE.data(),
                                           int(platform::DEFAULT_PALETTE.size())));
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
