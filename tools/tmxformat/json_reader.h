#pragma once
// Reads Tiled's JSON maps and tilesets into the same model as TMX: finite maps, layer data as
// an array of gids or base64 (plain, zlib or gzip), tilesets embedded or external.
#include <string>
#include <string_view>

#include "tmxformat/tmx_reader.h"

namespace tmx {

// Throw FormatError naming the place (map, layer, tileset, object) of the first problem.
Map read_json_map(std::string_view text, const TilesetLoader& load_tileset);
Tileset read_json_tileset(std::string_view text, const std::string& place);

} // namespace tmx
