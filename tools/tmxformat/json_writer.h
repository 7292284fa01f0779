#pragma once
// Writes a map and a tileset as Tiled's JSON (layer data as an array of gids), keys in the
// order Tiled writes them, so that a re-save in Tiled changes as little as possible.
#include <string>

#include "tmxformat/tmx_map.h"

namespace tmx {

// Tilesets with a `source` are written as references to their file, the others embedded.
std::string write_json_map(const Map& map);
std::string write_json_tileset(const Tileset& tileset);

} // namespace tmx
