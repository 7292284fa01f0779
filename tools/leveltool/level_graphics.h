#pragma once
#include <filesystem>
#include <string>

namespace leveltools {

// Loads the game's graphics and the actor table through the editor's own loaders, with the
// data directory as the machine's current directory. Each file is checked first, so that a
// missing one is named in a ToolError instead of the editor's "not found" screen.
void load_graphics(const std::filesystem::path& data_dir);

// The folder the graphics come from: --dir when given, else the level's own folder.
std::filesystem::path graphics_folder(const std::string& data_dir_option, const std::string& level);

} // namespace leveltools
