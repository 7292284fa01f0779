#pragma once
// The open level's history and its saved mark, as every command that changes the level
// uses them. The level counts as unsaved (LEVELSAVED = FALSE) exactly when what a save would
// write differs from what the last load, save or new level left.
#include <cstdint>
#include <vector>

#include "model/level_history.h"

namespace tavix {

// Every change of the open level, step by step; opening a level empties it.
extern LevelHistory level_history;
// The bytes a save would have written when the level was last opened or saved.
extern std::vector<uint8_t> saved_level_bytes;

// The globals' level: LEVEL, ACTOR and LEVELDATA.
LevelParts open_level();
// What a save would write now (empty when the level cannot be saved).
std::vector<uint8_t> open_level_bytes();
// The level as it is now is the saved state: after a load, a save or a new level.
void mark_level_saved();
// LEVELSAVED from a comparison with the saved state.
void refresh_saved_mark();
// Ends the history's open step, if any, and the mark follows the level.
void end_level_step();

} // namespace tavix
