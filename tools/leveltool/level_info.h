#pragma once
// What a level file holds, for people: sizes, background and music, actors per type.
#include <string>
#include <vector>

#include "leveltool/level_source.h"

namespace leveltools {

// Needs the actor table (tavix::READACTORS) and the fixed tables (initialise_globals).
std::string level_info_text(const LevelSource& source);
std::string level_info_json(const LevelSource& source);

// The files a code names in one episode (1 to 3), in table order.
std::vector<std::string> background_names(int episode, uint8_t code);
std::vector<std::string> music_names(int episode, uint8_t code);

} // namespace leveltools
