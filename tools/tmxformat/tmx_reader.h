#pragma once
// Reads TMX maps and TSX tilesets as Tiled writes them: orthogonal or not, finite, tile layer
// data in XML, CSV or base64 (plain, zlib or gzip), tilesets embedded or external.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tmxformat/tmx_map.h"

namespace tmx {

// The text of an external tileset, by its `source` as the map gives it; nullopt when it
// cannot be read.
using TilesetLoader = std::function<std::optional<std::string>(const std::string& source)>;

// Layers larger than this are refused before anything is allocated for them.
constexpr long long MAX_LAYER_CELLS = 1 << 22;

// Throws FormatError naming the place (map, layer, tileset, object) of the first problem.
Map read_map(std::string_view text, const TilesetLoader& load_tileset);
Tileset read_tileset(std::string_view text, const std::string& place);

} // namespace tmx
