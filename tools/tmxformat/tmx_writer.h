#pragma once
// Writes a map as TMX (tile layers in CSV) and a tileset as TSX, in the layout Tiled itself
// saves, so that a re-save in Tiled changes as little as possible.
#include <string>

#include "tmxformat/tmx_map.h"

namespace tmx {

// Tilesets with a `source` are written as references to their TSX file, the others embedded.
std::string write_map(const Map& map);
std::string write_tileset(const Tileset& tileset);

} // namespace tmx
