#pragma once
// Levels as Tiled maps: each map with its tilesets, pictures and the folder's Tiled project beside
// it.
#include <filesystem>
#include <string>
#include <vector>

#include "leveltool/level_source.h"
#include "platform/files.h"
#include "tmxformat/map_formats.h"

namespace leveltools {

// Throws ToolError for a level its map could not give back byte for byte.
void refuse_unkeepable(const LevelSource& source);

struct LevelMap {
  const LevelSource* source;
  std::string map_file; // the map's file name in the output directory
};

struct ExportedMaps {
  std::filesystem::path dir; // where they go
  tmx::MapFormat format = tmx::MapFormat::TMX;
  int episode = 0; // whose drop-downs the maps' codes use; 0: none, plain numbers
  std::vector<LevelMap> levels;
  std::vector<platform::FileReplacement> after; // written once the maps are (a world naming them)
  // A map the user named is written through a link, as a level is; maps the tool names itself
  // inside a folder it was given are its own (REFUSE, as `after` should be then).
  platform::Links map_links = platform::Links::FOLLOW;
};

// Loads the graphics from data_dir, then writes, each only when missing or different, the
// tilesets with their pictures and the project, then (always) the maps, then `after`. Throws
// ToolError, before anything is written, for a level refuse_unkeepable refuses.
void export_maps(const ExportedMaps& maps, const std::filesystem::path& data_dir);

// The form to write: `option` "tmx" or "json", or when empty by the ending of `out` (.tmj
// and .json are JSON). Throws ToolError for any other option.
tmx::MapFormat map_format(const std::string& option, const std::filesystem::path& out);

// One level to `out`, its episode told by the level's name.
void export_tmx(const LevelSource& source, const std::string& level_file_name,
                const std::filesystem::path& data_dir, const std::filesystem::path& out,
                tmx::MapFormat format);

} // namespace leveltools
