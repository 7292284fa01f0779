/*
 * Checks a cell against the grid, then against the storage, before any read.
 */
#include "level/map_cells.h"

#include "app/globals.h"

namespace tavix {

bool map_cell_in_grid(int32_t X, int32_t Y) {
  return X >= 0 && Y >= 0 && X < LEVEL.XLENGTH && Y < LEVEL.YLENGTH;
}

int32_t map_cell_index(int32_t X, int32_t Y) {
  if (!map_cell_in_grid(X, Y)) return -1;
  const int64_t index = int64_t{Y} * LEVEL.XLENGTH + X;
  // At 256 x 128, cell (255, 127) gives 32767, one past the last index.
  return index < MAP_CELLS ? static_cast<int32_t>(index) : -1;
}

uint16_t map_cell_value(int32_t X, int32_t Y) {
  const int32_t index = map_cell_index(X, Y);
  return index < 0 ? 0 : LEVELDATA[index];
}

} // namespace tavix
