#pragma once
// A level as a Tiled map: out.tmx with its tilesets and pictures beside it.
#include <filesystem>

#include "leveltool/level_source.h"

namespace leveltools {

// Loads the graphics from data_dir, then writes the map and, when missing or different, the
// tilesets and their pictures. Throws ToolError, before anything is written, for a level the
// map could not give back as it is.
void export_tmx(const LevelSource& source, const std::filesystem::path& data_dir, const std::filesystem::path& out);

} // namespace leveltools
