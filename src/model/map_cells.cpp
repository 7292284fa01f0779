/*
 * Maps grid coordinates of the open level to stored cells.
 */
#include "model/map_cells.h"

#include "model/globals.h"

namespace tavix {

bool map_cell_in_grid(int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < LEVEL.XLENGTH && y < LEVEL.YLENGTH;
}

int32_t map_cell_index(int32_t x, int32_t y) {
  if (!map_cell_in_grid(x, y)) return -1;
  // Width 9 gives height 3641, so the last two cells, indices 32767 and 32768, return -1.
  const int64_t index = int64_t{y} * LEVEL.XLENGTH + x;
  return index < MAP_CELLS ? static_cast<int32_t>(index) : -1;
}

uint16_t map_cell_value(int32_t x, int32_t y) {
  const int32_t index = map_cell_index(x, y);
  return index < 0 ? 0 : LEVELDATA[index];
}

} // namespace tavix
