#pragma once
#include <cstdint>

#include "model/map_cells.h"

namespace tavix {

// The off-screen tile store in video memory: every tile as 8 rows of one byte per plane.
constexpr uint32_t SOLID_STORE = 41536;  // solid tiles 0..1999, 8 bytes each
constexpr uint32_t MASKED_STORE = 57536; // masked tiles 0..999, 8 bytes each
constexpr int TILE_ROWS = 8;             // pixel rows of a tile

// Store offset of row 0 of the tile a cell value names, or -1 when it names no stored tile.
int32_t tile_store_address(uint16_t value);

} // namespace tavix
