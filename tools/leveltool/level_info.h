#pragma once
// What a level file holds, for people: sizes, background and music, actors per type.
#include <string>

#include "leveltool/level_source.h"

namespace leveltools {

// Needs the actor table (tavix::READACTORS) and the fixed tables (initialise_globals).
std::string level_info_text(const LevelSource& source);
std::string level_info_json(const LevelSource& source);

// The files a background or music code names in each episode, on one line.
std::string background_files(uint8_t code);
std::string music_files(uint8_t code);

} // namespace leveltools
