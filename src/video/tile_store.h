#pragma once
#include <cstdint>

namespace tavix {

constexpr uint32_t SOLIDSTORE = 41536;  // solid tiles 0..1999, 8 bytes each
constexpr uint32_t MASKEDSTORE = 57536; // masked tiles 0..999, 8 bytes each

// Copies the plane bytes of tiles.mni and masktile.mni into the off-screen store.
void LOADGRAPHICSTOVRAM();
// Store offset of row 0 of the tile a cell value names, or -1 when it names no stored tile.
int32_t TILESTOREADDRESS(uint16_t VALUE);

} // namespace tavix
