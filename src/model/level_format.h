#pragma once
// The level file layout as bytes, without any file or screen: shared by the editor's
// load and save and by the level tools.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/globals.h"

namespace tavix {

struct LevelFile {
  LEVELHEADER header;                    // as in memory after a load (DATASTART = map offset)
  uint32_t actor_words = 0;              // the word count c as stored in the file
  uint32_t map_offset = 0;               // 6 + 2c
  std::vector<ACTORRECORD> actors;       // index 0 unused, 1..NUMBERACTORS in file order
  std::array<uint16_t, MAP_CELLS> map{}; // missing bytes read as 0
};

// Map height for a width: 32767 / width rounded to nearest; 0 for width 0.
uint16_t level_height(uint16_t width);

// Bytes of a level file the layout can reach with a given actor word count: header, actor
// words, then the map. Anything after it is never read, however long the file; with the
// largest count it is the most of any level file that can matter.
constexpr uint32_t level_file_span(uint16_t actor_words) {
  return 6 + 2 * uint32_t{actor_words} + 2 * uint32_t{MAP_CELLS};
}
constexpr uint32_t LEVEL_FILE_REACH = level_file_span(0xFFFF);

// Reads a level file's bytes by the loading rules (any length, any content).
LevelFile decode_level_file(const uint8_t* bytes, size_t size);

// Writes the layout: header, the live actors (ID >= 0) in list order from entry 1, the map.
// Returns an empty vector when more than MAX_SAVED_ACTORS actors are live.
std::vector<uint8_t> encode_level_file(const LEVELHEADER& header,
                                       const std::vector<ACTORRECORD>& actor_list,
                                       int number_actors,
                                       const std::array<uint16_t, MAP_CELLS>& map);

} // namespace tavix
