#pragma once
// A Tiled map made by export (and edited or re-saved in Tiled, as TMX or JSON) back into level
// bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tmxformat/tmx_reader.h"

namespace leveltools {

// Needs the fixed tables (initialise_globals) for the drop-downs' file names.
// The level file's bytes, by the editor's own encoder. Throws ToolError with the problem
// and its place (layer, cell, object, property) for a map that is no level. `notes` gets a
// line for each object whose object type or name, edited in Tiled, overrode its type property.
std::vector<uint8_t> level_from_map(const tmx::Map& map, std::vector<std::string>* notes = nullptr);

// Reads the map, TMX or JSON by its text (its external tilesets relative to it), and converts it.
std::vector<uint8_t> level_from_tmx_file(const std::filesystem::path& path,
                                         std::vector<std::string>* notes = nullptr);
// A map, tileset or world file's text; nullopt for anything but a regular file of a map's size.
std::optional<std::string> read_map_text(const std::filesystem::path& file,
                                         std::string* failure = nullptr);
// The same from text in memory, tilesets from the loader (the fuzz target's entry).
std::vector<uint8_t> level_from_tmx_text(std::string_view text,
                                         const tmx::TilesetLoader& load_tileset,
                                         std::vector<std::string>* notes = nullptr);

} // namespace leveltools
