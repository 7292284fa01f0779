#pragma once
#include <cstdint>

namespace tavix {

constexpr uint32_t SOLID_STORE = 41536;  // solid tiles 0..1999, 8 bytes each
constexpr uint32_t MASKED_STORE = 57536; // masked tiles 0..999, 8 bytes each

// Copies the plane bytes of tiles.mni and masktile.mni into the off-screen store.
void LOADGRAPHICSTOVRAM();
// Store offset of row 0 of the tile a cell value names, or -1 when it names no stored tile.
int32_t tile_store_address(uint16_t value);

} // namespace tavix
