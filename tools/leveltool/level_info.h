#pragma once
// What a level file holds, for people: sizes, background and music, actors per type.
#include <string>

#include "leveltool/level_source.h"

namespace leveltools {

// Needs the actor table (tavix::READACTORS) and the fixed tables (initialise_globals).
std::string level_info_text(const LevelSource& source);
std::string level_info_json(const LevelSource& source);

} // namespace leveltools
