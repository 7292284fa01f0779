#pragma once
// Whether a level file is sound before the game loads it: one line per problem.
#include <string>
#include <vector>

#include "leveltool/level_source.h"

namespace leveltools {

// Needs the actor table (tavix::READACTORS). Empty when the level is sound.
std::vector<std::string> check_level(const LevelSource& source);

} // namespace leveltools
