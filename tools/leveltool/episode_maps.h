#pragma once
// A whole episode in Tiled: every level as a map, one set of tilesets and one project for all,
// and a Tiled world (episode-N.world) placing the maps side by side; and the way back.
#include <filesystem>
#include <ostream>

#include "tmxformat/map_formats.h"

namespace leveltools {

// Exports each level of the episode found in level_dir, with graphics from data_dir; a level
// name there that is no regular file (a dangling link, a folder) is skipped with a line on
// `warnings` saying why. Throws ToolError, before anything is written, when a level cannot be
// exported or none exists.
void export_episode(const std::filesystem::path& level_dir, const std::filesystem::path& data_dir,
                    int episode, const std::filesystem::path& out_dir, tmx::MapFormat format,
                    std::ostream& report, std::ostream& warnings);

// Converts every map the world names (episode 0: told by the world's name, episode-N.world),
// then writes, each through the safe save, the levels whose bytes differ from those in
// level_dir, all in one batch (none written unless all can be), and reports which; the objects
// retyped by their object type or name go to `warnings`. Throws ToolError, before anything is
// written, for a world or map that is not one of the episode's levels.
void import_episode(const std::filesystem::path& world, int episode,
                    const std::filesystem::path& level_dir, std::ostream& report,
                    std::ostream& warnings);

} // namespace leveltools
