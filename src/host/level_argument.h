#pragma once
// A level file named on the command line (a double-click, "Open with", a drop on the
// program): the level to select at start and the folder that is then the game's folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace host {

struct StartLevel {
  std::filesystem::path folder; // the level file's folder: plays the current directory
  uint8_t episode = 1;
  uint8_t level = 1;
};

struct LevelArgument {
  std::optional<StartLevel> start;
  std::string refusal; // one line saying why the file cannot be opened, when it cannot
};

// Checks `file`: an existing regular file whose name is a level's name in any letter case,
// which the editor finds under the name it reads it by, in the folder `dir` (--dir) names
// when that is given.
LevelArgument check_level_argument(const std::filesystem::path& file,
                                   const std::optional<std::filesystem::path>& dir);

} // namespace host
