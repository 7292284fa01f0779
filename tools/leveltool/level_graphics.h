#pragma once
#include <filesystem>
#include <string>

namespace leveltools {

// Loads the game's graphics and the actor table through the editor's own loaders, with the
// data directory as the machine's current directory. Each file is checked first, so that a
// missing one is named in a ToolError instead of the editor's "not found" screen.
void load_graphics(const std::filesystem::path& data_dir);

// The game's file `name` ("masktile.mni") in `data_dir`, found in any letter case as the
// editor finds it; throws ToolError when several files match it and none exactly.
std::filesystem::path graphics_file(const std::filesystem::path& data_dir, const std::string& name);

// The folder the graphics come from: --dir when given, else the level's own folder.
std::filesystem::path graphics_folder(const std::string& data_dir_option, const std::string& level);

} // namespace leveltools
