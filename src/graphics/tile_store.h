#pragma once
#include "model/tile_store_address.h"

namespace tavix {

// Copies the plane bytes of tiles.mni and masktile.mni into the off-screen store.
void LOADGRAPHICSTOVRAM();

} // namespace tavix
