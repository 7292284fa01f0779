#pragma once
// The drawn tiles the sample levels and the library are built from. Solid tiles from
// FIRST_NUMBERED_SOLID and masked tiles from FIRST_NUMBERED_MASKED on are numbered
// pattern tiles for the pickers.
#include <cstdint>

namespace sampledata {

enum SolidTile : int {
  EMPTY = 0,
  SKY,
  SKY_STARS,
  CLOUD,
  GRASS_TOP,
  DIRT,
  DEEP_DIRT,
  ROCK_CEILING,
  BRICK,
  STONE,
  WOOD,
  METAL,
  WATER,
  HOUSE_WALL,
  ROOF,
  WINDOW,
  DOOR,
  TRUNK,
  ICE,
  LAVA,
  FIRST_NUMBERED_SOLID,
};

enum MaskedTile : int {
  GRASS_TUFT = 0,
  FLOWER,
  LEAVES,
  LEAVES_TOP,
  FENCE,
  LADDER,
  CHAIN,
  BUSH,
  PEBBLES,
  VINE,
  FIRST_NUMBERED_MASKED,
};

constexpr int SOLID_TILES = 2000;
constexpr int MASKED_TILES = 1000;

// Map cell values of a tile, encoded as the level map stores them.
constexpr uint16_t solid_cell(int tile) { return static_cast<uint16_t>(8 * tile); }
constexpr uint16_t masked_cell(int tile) { return static_cast<uint16_t>(16000 + 40 * tile); }

} // namespace sampledata
