#pragma once
// Where a map cell (x, y) of the open level lives. The grid is LEVEL.XLENGTH x LEVEL.YLENGTH,
// but only 32,767 cells have storage: a grid cell past them (the bottom-right cell of a full
// map, or most of a foreign file's odd grid) reads as 0 and takes no writes.
#include <cstdint>

namespace tavix {

constexpr int MAP_CELLS = 32767; // stored map cells, indices 0..32766

// A cell value names a tile: solid tile n (of tiles.mni) is 8n, masked tile m (of
// masktile.mni) is 16000 + 40m.
constexpr int SOLID_TILES = 2000;
constexpr int MASKED_TILES = 1000;
constexpr uint16_t FIRST_MASKED_VALUE = 16000;
constexpr uint16_t SOLID_VALUE_STEP = 8;
constexpr uint16_t MASKED_VALUE_STEP = 40;
constexpr uint16_t solid_tile_value(int tile) {
  return static_cast<uint16_t>(SOLID_VALUE_STEP * tile);
}
constexpr uint16_t masked_tile_value(int tile) {
  return static_cast<uint16_t>(FIRST_MASKED_VALUE + MASKED_VALUE_STEP * tile);
}

bool map_cell_in_grid(int32_t x, int32_t y);
// Index into LEVELDATA, or -1 when the cell is outside the grid or has no storage.
int32_t map_cell_index(int32_t x, int32_t y);
// Value of a grid cell (0 when it has no storage); only meaningful inside the grid.
uint16_t map_cell_value(int32_t x, int32_t y);

} // namespace tavix
