/*
 * Ties the globals' level to its history and its file encoding, so that the saved mark rests on
 * comparing bytes.
 */
#include "model/level_edits.h"

#include "model/level_format.h"

namespace tavix {

LevelHistory level_history;
std::vector<uint8_t> saved_level_bytes;

LevelParts open_level() { return LevelParts{LEVEL, ACTOR, LEVELDATA}; }

std::vector<uint8_t> open_level_bytes() {
  return encode_level_file(LEVEL, ACTOR, LEVEL.NUMBERACTORS, LEVELDATA);
}

void mark_level_saved() {
  saved_level_bytes = open_level_bytes();
  LEVELSAVED = TRUE;
}

void refresh_saved_mark() { LEVELSAVED = open_level_bytes() == saved_level_bytes ? TRUE : FALSE; }

void end_level_step() {
  // With no step open, the whole level need not be encoded again.
  if (level_history.end_step(open_level())) refresh_saved_mark();
}

} // namespace tavix
