#pragma once
// The two forms Tiled keeps maps and tilesets in, TMX/TSX (XML) and JSON, told apart by
// their text rather than their file name, so that a map may name tilesets of either form.
#include <optional>
#include <string>
#include <string_view>

#include "tmxformat/map_refusals.h"
#include "tmxformat/tmx_reader.h"

namespace tmx {

enum class MapFormat { TMX, JSON };

// What the readers take, for messages that refuse anything else.
constexpr const char* READ_FORMATS =
    "Tiled's TMX maps (.tmx) with TSX tilesets (.tsx) and its JSON maps (.tmj, .json) with JSON "
    "tilesets "
    "(.tsj, .json)";

// By the first character that is not white space: '<' XML, '{' JSON; nullopt for anything else.
std::optional<MapFormat> format_of_text(std::string_view text);
// By the file name's extension: .tmj, .tsj and .json are JSON, anything else TMX.
MapFormat format_of_file_name(const std::string& name);
// The endings the tools give the files they write: ".tmx" or ".tmj" for a map, ".tsx" or
// ".tsj" for a tileset.
const char* map_ending(MapFormat format);
const char* tileset_ending(MapFormat format);

// Throw FormatError naming the place, and for text of neither form, the forms read.
Map read_any_map(std::string_view text, const TilesetLoader& load_tileset);
Tileset read_any_tileset(std::string_view text, const std::string& place);
// A map's tileset kept in a file of its own, `source` as the map names it and `place` as a
// message names it, in either form; the tileset keeps its source.
Tileset read_external_tileset(const std::string& source, const TilesetLoader& load_tileset,
                              const std::string& place);

std::string write_map_as(const Map& map, MapFormat format);
std::string write_tileset_as(const Tileset& tileset, MapFormat format);

} // namespace tmx
