#pragma once
// The level file layout as bytes, without any file or screen: shared by the editor's
// load and save and by the level tools.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/globals.h"

namespace tavix {

struct LEVELFILE {
  LEVELHEADER HEADER;                     // as in memory after a load (DATASTART = map offset)
  uint32_t ACTORWORDS = 0;                // the word count c as stored in the file
  uint32_t MAPOFFSET = 0;                 // 6 + 2c
  std::vector<ACTORRECORD> ACTORS;        // index 0 unused, 1..NUMBERACTORS in file order
  std::array<uint16_t, MAPCELLS> MAP{};   // missing bytes read as 0
};

// Map height for a width: 32767 / width rounded to nearest; 0 for width 0.
uint16_t LEVELHEIGHT(uint16_t XLENGTH);

// Bytes of a level file the layout can reach with a given actor word count: header, actor
// words, then the map. Anything after it is never read, however long the file; with the
// largest count it is the most of any level file that can matter.
constexpr uint32_t LEVELFILESPAN(uint16_t ACTORWORDS) { return 6 + 2 * uint32_t{ACTORWORDS} + 2 * uint32_t{MAPCELLS}; }
constexpr uint32_t LEVEL_FILE_REACH = LEVELFILESPAN(0xFFFF);

// Reads a level file's bytes by the loading rules (any length, any content).
LEVELFILE DECODELEVELFILE(const uint8_t* BYTES, size_t SIZE);

// Writes the layout: header, the live actors (ID >= 0) in list order from entry 1, the map.
// Returns an empty vector when more than MAXSAVEDACTORS actors are live.
std::vector<uint8_t> ENCODELEVELFILE(const LEVELHEADER& HEADER, const std::vector<ACTORRECORD>& ACTORLIST,
                                     int NUMBERACTORS, const std::array<uint16_t, MAPCELLS>& MAP);

} // namespace tavix
