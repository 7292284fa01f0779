#pragma once
// Which episode a level file belongs to, by the game's level-name rule (A1.mni ... C12.mni and
// the six bonus levels).
#include <filesystem>
#include <string>
#include <vector>

#include "model/level_names.h"

namespace leveltools {

using tavix::EPISODES;

// The episode of a level file's name (any case, no directory), or 0 when it names no level.
int episode_of_level_file(const std::string& file_name);
// The level file names of an episode, in level order, bonus levels last.
std::vector<std::string> episode_level_files(int episode);
// One of an episode's levels found in a folder.
struct FolderLevel {
  std::filesystem::path path; // the file found, under its own name in any letter case
  std::string refusal;        // empty, or why the name finds no one file (several match it)
};
// Those of them that are in `folder`, in the same order, each found as the editor finds it.
std::vector<FolderLevel> level_files_in(const std::filesystem::path& folder, int episode);

// The episode's level names in `folder` that are links to nothing, which the walk above
// passes over: the commands name them rather than skip them without a word.
std::vector<std::filesystem::path> dangling_level_links(const std::filesystem::path& folder,
                                                        int episode);

} // namespace leveltools
