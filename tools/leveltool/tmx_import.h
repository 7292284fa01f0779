#pragma once
// A Tiled map made by export (and edited or re-saved in Tiled) back into level bytes.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "tmxformat/tmx_reader.h"

namespace leveltools {

// The level file's bytes, by the editor's own encoder. Throws ToolError with the problem
// and its place (layer, cell, object, property) for a map that is no level.
std::vector<uint8_t> level_from_map(const tmx::Map& map);

// Reads the map (its external tilesets relative to it) and converts it.
std::vector<uint8_t> level_from_tmx_file(const std::filesystem::path& path);
// The same from text in memory, tilesets from the loader (the fuzz target's entry).
std::vector<uint8_t> level_from_tmx_text(std::string_view text, const tmx::TilesetLoader& load_tileset);

} // namespace leveltools
