// Solid and masked tiles. The terrain tiles are drawn as what they show; every other
// tile gets a colour and pattern of its own and its number, so the pickers can be read.
#include "sampledata/tile_art.h"

#include "sampledata/colour_contrast.h"
#include "sampledata/seeded_random.h"
#include "sampledata/terrain_tiles.h"
#include "sampledata/tiny_digits.h"

namespace sampledata {

namespace {

// The 14 colours numbered tiles cycle through (black is left for empty space).
constexpr int8_t TILE_COLOURS[] = {BLUE,       GREEN,      CYAN,          RED,        MAGENTA,
                                   BROWN,      LIGHT_GREY, DARK_GREY,     LIGHT_BLUE, LIGHT_GREEN,
                                   LIGHT_CYAN, LIGHT_RED,  LIGHT_MAGENTA, YELLOW};
constexpr int TILE_COLOUR_COUNT = sizeof(TILE_COLOURS) / sizeof(TILE_COLOURS[0]);

// Each call starts its own generator, so a tile's speckles do not depend on the tiles drawn before
// it. Points may coincide, so count is an upper limit, and they overwrite whatever is already in
// the cell.
void speckle(Picture& tile, uint32_t seed, int count, int8_t colour) {
  SeededRandom random(seed);
  for (int i = 0; i < count; ++i) tile.set(random.below(CELL), random.below(CELL), colour);
}

// Later calls paint over earlier ones, so the order within a case matters. EMPTY has no case and
// stays black, as does a number without one.
Picture terrain_tile(int tile) {
  Picture p(CELL, CELL, BLACK);
  switch (tile) {
    case SKY:
      p.fill_rect(0, 0, CELL, CELL, BLUE);
      break;
    case SKY_STARS:
      p.fill_rect(0, 0, CELL, CELL, BLUE);
      p.set(1, 2, WHITE);
      p.set(5, 5, YELLOW);
      break;
    case CLOUD:
      p.fill_rect(0, 0, CELL, CELL, BLUE);
      p.fill_ellipse(0, 2, 8, 5, WHITE);
      // The shading covers columns 1 to 6 of a row the ellipse fills completely, so a white pixel
      // remains at each end.
      p.fill_rect(1, 5, 6, 1, LIGHT_GREY);
      break;
    case GRASS_TOP:
      p.fill_rect(0, 0, CELL, CELL, BROWN);
      p.fill_rect(0, 0, CELL, 3, GREEN);
      for (int x = 0; x < CELL; x += 2) p.set(x, 0, LIGHT_GREEN);
      p.set(2, 3, GREEN);
      p.set(6, 3, GREEN);
      speckle(p, 4, 3, DARK_GREY);
      break;
    case DIRT:
      p.fill_rect(0, 0, CELL, CELL, BROWN);
      speckle(p, 5, 6, DARK_GREY);
      speckle(p, 55, 3, YELLOW);
      break;
    case DEEP_DIRT:
      p.fill_rect(0, 0, CELL, CELL, DARK_GREY);
      speckle(p, 6, 8, BROWN);
      break;
    case ROCK_CEILING:
      p.fill_rect(0, 0, CELL, 5, DARK_GREY);
      p.fill_rect(1, 5, 2, 1, DARK_GREY);
      p.set(2, 6, DARK_GREY);
      p.fill_rect(5, 5, 2, 2, DARK_GREY);
      p.set(5, 7, DARK_GREY);
      speckle(p, 7, 4, LIGHT_GREY);
      break;
    case BRICK:
      p.fill_rect(0, 0, CELL, CELL, RED);
      p.fill_rect(0, 3, CELL, 1, LIGHT_GREY);
      p.fill_rect(0, 7, CELL, 1, LIGHT_GREY);
      // The upright joints sit at column 3 in the upper course and column 7 in the lower, half a
      // brick apart, and the bond continues when the tile is repeated.
      p.fill_rect(3, 0, 1, 3, LIGHT_GREY);
      p.fill_rect(7, 4, 1, 3, LIGHT_GREY);
      break;
    case STONE:
      p.fill_rect(0, 0, CELL, CELL, LIGHT_GREY);
      p.outline_rect(0, 0, CELL, CELL, DARK_GREY);
      p.set(1, 1, WHITE);
      p.set(2, 1, WHITE);
      p.set(1, 2, WHITE);
      break;
    case WOOD:
      p.fill_rect(0, 0, CELL, CELL, BROWN);
      p.fill_rect(0, 3, CELL, 1, BLACK);
      p.fill_rect(0, 7, CELL, 1, BLACK);
      p.set(2, 1, YELLOW);
      p.set(6, 5, YELLOW);
      break;
    case METAL:
      p.fill_rect(0, 0, CELL, CELL, LIGHT_GREY);
      p.fill_rect(0, 7, CELL, 1, DARK_GREY);
      p.fill_rect(7, 0, 1, CELL, DARK_GREY);
      p.set(1, 1, DARK_GREY);
      p.set(5, 5, DARK_GREY);
      break;
    case WATER:
      p.fill_rect(0, 0, CELL, CELL, BLUE);
      // Each wave is at row 2 or 6 on both side edges and one row higher in the middle, so
      // neighbouring water tiles join without a step.
      p.line(0, 2, 3, 1, LIGHT_BLUE);
      p.line(4, 1, 7, 2, LIGHT_CYAN);
      p.line(0, 6, 3, 5, LIGHT_BLUE);
      p.line(4, 5, 7, 6, LIGHT_CYAN);
      break;
    case HOUSE_WALL:
      p.fill_rect(0, 0, CELL, CELL, YELLOW);
      p.fill_rect(0, 7, CELL, 1, BROWN);
      speckle(p, 13, 3, LIGHT_GREY);
      break;
    case ROOF:
      p.fill_rect(0, 0, CELL, CELL, LIGHT_RED);
      p.fill_rect(0, 3, CELL, 1, RED);
      p.fill_rect(0, 7, CELL, 1, RED);
      p.fill_rect(2, 0, 1, 3, RED);
      p.fill_rect(6, 4, 1, 3, RED);
      break;
    case WINDOW:
      p.fill_rect(0, 0, CELL, CELL, BROWN);
      p.fill_rect(1, 1, 6, 6, YELLOW);
      // The bars go over the finished pane and split it into parts 3 and 2 pixels wide, as six
      // pixels less one bar cannot be halved.
      p.fill_rect(4, 1, 1, 6, BROWN);
      p.fill_rect(1, 4, 6, 1, BROWN);
      break;
    case DOOR:
      p.fill_rect(0, 0, CELL, CELL, BROWN);
      p.outline_rect(0, 0, CELL, CELL, BLACK);
      p.set(5, 4, YELLOW);
      break;
    case TRUNK:
      p.fill_rect(0, 0, CELL, CELL, BROWN);
      p.fill_rect(1, 0, 1, CELL, BLACK);
      p.fill_rect(5, 2, 1, 4, BLACK);
      break;
    case ICE:
      p.fill_rect(0, 0, CELL, CELL, LIGHT_CYAN);
      p.line(1, 6, 6, 1, WHITE);
      p.outline_rect(0, 0, CELL, CELL, CYAN);
      break;
    case LAVA:
      p.fill_rect(0, 0, CELL, CELL, RED);
      speckle(p, 19, 10, YELLOW);
      speckle(p, 91, 6, LIGHT_RED);
      break;
    default:
      break;
  }
  return p;
}

// The ground is transparent here, so whatever a case leaves undrawn keeps the screen, and a number
// without a case gives an invisible tile.
Picture masked_terrain_tile(int tile) {
  Picture p(CELL, CELL, TRANSPARENT);
  switch (tile) {
    case GRASS_TUFT:
      // Blades at x = 0 and 4 are green and lean left, those at 2 and 6 light green and lean
      // right. Their tips are at rows 3, 5, 4 and 3 for x = 0, 2, 4 and 6; the first tip falls on
      // column -1 and is dropped by set.
      for (int x = 0; x < CELL; x += 2)
        p.line(x, 7, x + (x % 4 ? 1 : -1), 3 + x % 3, x % 4 ? LIGHT_GREEN : GREEN);
      break;
    case FLOWER:
      p.fill_rect(3, 4, 1, 4, GREEN);
      // The bloom covers the top pixel of the stem, so it must be drawn after it; (3, 2) is its
      // centre.
      p.fill_ellipse(1, 0, 5, 5, LIGHT_RED);
      p.set(3, 2, YELLOW);
      break;
    case LEAVES:
      p.fill_ellipse(0, 0, 8, 8, GREEN);
      speckle(p, 202, 6, LIGHT_GREEN);
      // A speckle can land outside the ellipse, so this corner is cleared after speckle has run.
      p.set(0, 0, TRANSPARENT);
      break;
    case LEAVES_TOP:
      // The ellipse is 12 rows high but only its upper six fit in the cell. The crown is therefore
      // full width at row 7, where it meets the tile below.
      p.fill_ellipse(0, 2, 8, 12, GREEN);
      p.set(3, 3, LIGHT_GREEN);
      p.set(5, 5, LIGHT_GREEN);
      break;
    case FENCE:
      p.fill_rect(1, 1, 2, 7, BROWN);
      p.fill_rect(5, 1, 2, 7, BROWN);
      p.fill_rect(0, 3, CELL, 1, BROWN);
      p.fill_rect(0, 6, CELL, 1, BROWN);
      break;
    case LADDER:
      p.fill_rect(0, 0, 1, CELL, BROWN);
      p.fill_rect(7, 0, 1, CELL, BROWN);
      // Rungs four rows apart keep an even spacing from one ladder tile to the next when they are
      // stacked.
      p.fill_rect(0, 2, CELL, 1, YELLOW);
      p.fill_rect(0, 6, CELL, 1, YELLOW);
      break;
    case CHAIN:
      p.outline_rect(2, 0, 4, 4, LIGHT_GREY);
      // An outline two pixels wide has no inside, so this link is solid, while the 4 x 4 link
      // above it keeps a transparent 2 x 2 hole.
      p.outline_rect(3, 4, 2, 4, DARK_GREY);
      break;
    case BUSH:
      p.fill_ellipse(0, 2, 8, 8, GREEN);
      p.fill_ellipse(2, 3, 3, 3, LIGHT_GREEN);
      break;
    case PEBBLES:
      p.fill_ellipse(0, 5, 4, 3, LIGHT_GREY);
      p.fill_ellipse(4, 4, 4, 4, DARK_GREY);
      break;
    case VINE:
      p.line(4, 0, 3, 7, GREEN);
      p.set(2, 2, LIGHT_GREEN);
      p.set(5, 5, LIGHT_GREEN);
      break;
    default:
      break;
  }
  return p;
}

// Rows 0-4 carry the last two digits on the tile's colour; rows 6-7 show the hundreds:
// a bar of 1-8 pixels in row 7 and, from 800 on, dots (800-1599) or a line (1600-1999)
// in row 6, so tiles 7 and 107 still look different.
Picture numbered_solid_tile(int tile) {
  // Colour and last two digits together repeat every 700 tiles: 50 and 750 are both light blue
  // with the same digits, and only the bar, 1 against 8 pixels, tells them apart.
  const int8_t colour = TILE_COLOURS[tile % TILE_COLOUR_COUNT];
  const int8_t ink = contrasting_colour(colour);
  Picture p(CELL, CELL, colour);
  draw_tiny_number_in_box(p, 0, 0, CELL, DIGIT_HEIGHT + 1, tile % 100, ink);
  const int hundreds = tile / 100;
  // Tile 1234 has hundreds = 12: a bar of 12 % 8 + 1 = 5 pixels, and 12 / 8 = 1 puts dots on the
  // even columns of row 6. From 2400 on row 6 would be empty again, as it is below 800.
  p.fill_rect(0, 7, hundreds % 8 + 1, 1, ink);
  for (int x = 0; x < CELL; ++x)
    if (hundreds / 8 == 2 || (hundreds / 8 == 1 && x % 2 == 0)) p.set(x, 6, ink);
  return p;
}

// The number sits on an opaque band; above and below it the tile has gaps that differ
// with every hundred.
Picture numbered_masked_tile(int tile) {
  const int8_t colour = TILE_COLOURS[tile % TILE_COLOUR_COUNT];
  Picture p(CELL, CELL, TRANSPARENT);
  p.fill_rect(0, 1, CELL, DIGIT_HEIGHT, colour);
  draw_tiny_number_in_box(p, 0, 1, CELL, DIGIT_HEIGHT, tile % 100, contrasting_colour(colour));
  const int hundreds = tile / 100;
  // For hundreds = 3 row 0 has the odd columns, row 6 columns 0 to 3, and row 7 columns 0, 3 and
  // 6. From 700 on row 6 is full, and rows 0 and 7 alone vary, repeating every six hundreds.
  for (int x = 0; x < CELL; ++x) {
    if (x % 2 == hundreds % 2) p.set(x, 0, colour);
    if (x <= hundreds) p.set(x, 6, colour);
    if ((x + hundreds) % 3 == 0) p.set(x, 7, colour);
  }
  return p;
}

} // namespace

// The enumerator values are the tile numbers, so a new terrain tile needs a place before
// FIRST_NUMBERED_SOLID and a case in terrain_tile. Inserting it in the middle renumbers the tiles
// after it.
Picture solid_tile_picture(int tile) {
  return tile < FIRST_NUMBERED_SOLID ? terrain_tile(tile) : numbered_solid_tile(tile);
}

Picture masked_tile_picture(int tile) {
  return tile < FIRST_NUMBERED_MASKED ? masked_terrain_tile(tile) : numbered_masked_tile(tile);
}

// Cells follow each other without a header, so tile n starts at byte 32 * n; the first numbered
// tile, 20, is at 640.
Bytes solid_tiles_file() {
  Bytes out;
  for (int tile = 0; tile < SOLID_TILES; ++tile)
    append_solid_cell(solid_tile_picture(tile), 0, 0, out);
  return out;
}

// The mask bytes make a cell 40 bytes long, so the first numbered masked tile, 10, starts at byte
// 400.
Bytes masked_tiles_file() {
  Bytes out;
  for (int tile = 0; tile < MASKED_TILES; ++tile)
    append_masked_cell(masked_tile_picture(tile), 0, 0, out);
  return out;
}

} // namespace sampledata
