#pragma once
// A change of the map that shows in the level file, made through the running editor: tile
// 41 taken in the tile picker and stamped with one click on view cell (12, 10).
#include <array>
#include <cstdint>

#include "model/globals.h"
#include "support/editor_run.h"

namespace tavix::test_support {

constexpr uint16_t TILE_41 = 8 * 41;

// "1" opens the tile picker; a right click inside grid column 1, row 1 takes tile 41. A macro,
// so that PAINT_CELL can go on from it as one string.
#define TAVIX_PICK_TILE_41_STEPS \
  EDITOR_STARTED                 \
  "key 1\n" EVENT_HANDLED "mouse 171 53 r\n" EVENT_HANDLED "mouse 173 54\n" EVENT_HANDLED
constexpr const char* PICK_TILE_41 = TAVIX_PICK_TILE_41_STEPS;

// PICK_TILE_41, then a click on pixel (100, 100): view cell (12, 10).
constexpr const char* PAINT_CELL =
    TAVIX_PICK_TILE_41_STEPS "mouse 100 100 l\n" EVENT_HANDLED "mouse 100 100\n" EVENT_HANDLED;

// The map PAINT_CELL leaves on a level shown from its top-left corner.
inline std::array<uint16_t, MAP_CELLS> painted_cell(std::array<uint16_t, MAP_CELLS> map,
                                                    int width) {
  map[static_cast<size_t>(10 * width + 12)] = TILE_41;
  return map;
}

} // namespace tavix::test_support
