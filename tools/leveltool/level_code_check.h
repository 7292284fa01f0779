#pragma once
// Warnings about a level's background and music codes: a code that names no file in the
// level's episode is kept (it is what the file holds) but is most likely a mistake.
#include <string>
#include <vector>

#include "leveltool/level_source.h"

namespace leveltools {

// The episode comes from the level's file name (A1.mni, bonus3.mni); for a name outside the
// level-name rule, a code is warned about only when it names no file in any episode. Needs
// the fixed tables (initialise_globals). One line per warning, empty when there is none.
std::vector<std::string> check_codes(const LevelSource& source, const std::string& file_name);

} // namespace leveltools
