#pragma once
// Where a map cell (x, y) of the open level lives. The grid is LEVEL.XLENGTH x LEVEL.YLENGTH,
// but only 32,767 cells have storage: a grid cell past them (the bottom-right cell of a full
// map, or most of a foreign file's odd grid) reads as 0 and takes no writes.
#include <cstdint>

namespace tavix {

bool map_cell_in_grid(int32_t X, int32_t Y);
// Index into LEVELDATA, or -1 when the cell is outside the grid or has no storage.
int32_t map_cell_index(int32_t X, int32_t Y);
// Value of a grid cell (0 when it has no storage); only meaningful inside the grid.
uint16_t map_cell_value(int32_t X, int32_t Y);

} // namespace tavix
