#pragma once
// check and info over several level files and folders at once; a folder stands for every
// level file in it that the game's level names call for.
#include <ostream>
#include <string>
#include <vector>

namespace leveltools {

struct LevelsRequest {
  std::vector<std::string> paths; // files and folders, as given
  bool json = false;              // one JSON record per file and line
  bool text = false;              // info: the level as stable text
  bool quiet = false;             // check: only the problems
};

// One entry per level file: the file itself, or a folder's level files in the game's order
// (A1.mni, A2.mni, ..., bonus1.mni, bonus2.mni, B1.mni, ...). A folder without any level file
// stays as an entry with its error.
struct LevelEntry {
  std::string path;
  std::string error; // empty unless the entry cannot be read as a level
};
std::vector<LevelEntry> level_entries(const std::vector<std::string>& paths);

// Exit status: 0 every level sound, 1 some with problems, 2 some could not be read.
int check_levels(const LevelsRequest& request, std::ostream& out, std::ostream& err);
// Exit status: 0, or 2 when some level could not be read.
int inform_levels(const LevelsRequest& request, std::ostream& out, std::ostream& err);

} // namespace leveltools
