#pragma once
// The drawn tiles the sample levels and the library are built from. Solid tiles from
// FIRST_NUMBERED_SOLID and masked tiles from FIRST_NUMBERED_MASKED on are numbered
// pattern tiles for the pickers.
#include <cstdint>

#include "model/map_cells.h"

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

using tavix::MASKED_TILES;
using tavix::SOLID_TILES;

} // namespace sampledata
