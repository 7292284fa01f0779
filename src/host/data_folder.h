#pragma once
// Where the window host finds the game's data: the one place a start without a terminal
// (choosing the folder, remembering it, offering the sample levels) plugs in.
#include <filesystem>
#include <optional>

namespace host {

// The folder that plays the machine's current directory: --dir when given, else the
// directory the program was started in.
std::filesystem::path find_data_folder(const std::optional<std::filesystem::path>& dir_option,
                                       const std::filesystem::path& start_dir);

} // namespace host
