#pragma once
#include <filesystem>

namespace leveltools {

// Loads the game's graphics and the actor table through the editor's own loaders, with the
// data directory as the machine's current directory. Each file is checked first, so that a
// missing one is named in a ToolError instead of the editor's "not found" screen.
void load_graphics(const std::filesystem::path& data_dir);

} // namespace leveltools
