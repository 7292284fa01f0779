#include "level/level_format.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "app/rounding.h"

namespace tavix {

namespace {

constexpr uint32_t HEADERBYTES = 6;
constexpr uint32_t ACTORRECORDWORDS = 3;


// Bytes past the end of the file read as 0.
class BYTEREADER {
public:
  BYTEREADER(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
  uint8_t BYTEAT(uint64_t offset) const { return offset < size_ ? bytes_[offset] : 0; }
  uint16_t WORDAT(uint64_t offset) const {
    return static_cast<uint16_t>(BYTEAT(offset) | (BYTEAT(offset + 1) << 8));
  }

private:
  const uint8_t* bytes_;
  size_t size_;
};

// The map moves between file bytes and cell words in one block copy where the machine is
// little-endian like the file, word by word elsewhere.
void MAPFROMBYTES(const uint8_t* BYTES, uint64_t CELLS, uint16_t* MAP) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  std::memcpy(MAP, BYTES, 2 * CELLS);
#else
  for (uint64_t cell = 0; cell < CELLS; ++cell)
    MAP[cell] = static_cast<uint16_t>(BYTES[2 * cell] | (BYTES[2 * cell + 1] << 8));
#endif
}

void MAPTOBYTES(const uint16_t* MAP, uint64_t CELLS, uint8_t* BYTES) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  std::memcpy(BYTES, MAP, 2 * CELLS);
#else
  for (uint64_t cell = 0; cell < CELLS; ++cell) {
    BYTES[2 * cell] = static_cast<uint8_t>(MAP[cell] & 0xFF);
    BYTES[2 * cell + 1] = static_cast<uint8_t>(MAP[cell] >> 8);
  }
#endif
}

// Little-endian word at OUT, which moves past it.
inline void PUTWORD(uint8_t*& OUT, uint16_t value) {
  *OUT++ = static_cast<uint8_t>(value & 0xFF);
  *OUT++ = static_cast<uint8_t>(value >> 8);
}

} // namespace

// Width 0 has no height (32767 / 0): such a level counts as empty, height 0, so no grid
// cell exists and nothing is drawn. Any other width keeps the rounded height, even when
// the grid reaches past the 32,767 stored cells (widths of 9, 40000, ...): the cells
// without storage are handled where the map is indexed (map_cells.h).
uint16_t LEVELHEIGHT(uint16_t XLENGTH) {
  if (XLENGTH == 0) return 0;
  return static_cast<uint16_t>(ROUNDEDQUOTIENT(MAPCELLS, XLENGTH));
}

LEVELFILE DECODELEVELFILE(const uint8_t* BYTES, size_t SIZE) {
  const BYTEREADER file(BYTES, SIZE);
  LEVELFILE level;
  level.HEADER.BACKGROUND = file.BYTEAT(0);
  level.HEADER.MUSIC = file.BYTEAT(1);
  level.HEADER.XLENGTH = file.WORDAT(2);
  level.HEADER.YLENGTH = LEVELHEIGHT(level.HEADER.XLENGTH);
  level.ACTORWORDS = file.WORDAT(4);
  level.MAPOFFSET = HEADERBYTES + 2 * level.ACTORWORDS;
  // The 16-bit DATASTART cannot hold a map offset past 65535 (word counts above 32764,
  // only in foreign files): it then holds 65535, and readers use MAPOFFSET.
  level.HEADER.DATASTART =
      static_cast<uint16_t>(std::min<uint32_t>(level.MAPOFFSET, std::numeric_limits<uint16_t>::max()));

  // Only the words the file holds (a last odd byte included) are read; MAP starts zeroed.
  const uint64_t mapBytes = SIZE > level.MAPOFFSET ? SIZE - level.MAPOFFSET : 0;
  const uint64_t presentCells = std::min<uint64_t>((mapBytes + 1) / 2, MAPCELLS);
  const uint64_t wholeCells = std::min<uint64_t>(mapBytes / 2, MAPCELLS);
  if (wholeCells > 0) MAPFROMBYTES(BYTES + level.MAPOFFSET, wholeCells, level.MAP.data());
  if (presentCells > wholeCells) level.MAP[wholeCells] = file.WORDAT(level.MAPOFFSET + 2 * wholeCells);

  // A count that is not a multiple of 3 rounds (4 words give 1 actor, 5 give 2); at most
  // 21,845 actors, so the count fits NUMBERACTORS.
  const uint32_t actors = ROUNDEDQUOTIENT(level.ACTORWORDS, ACTORRECORDWORDS);
  level.HEADER.NUMBERACTORS = static_cast<int16_t>(actors);
  level.ACTORS.assign(actors + 1, ACTORRECORD{});
  // Records past the end of the file stay zeroed.
  const uint64_t recordsPresent = SIZE > HEADERBYTES ? (SIZE - HEADERBYTES + 5) / 6 : 0;
  const uint32_t recordsRead = static_cast<uint32_t>(std::min<uint64_t>(actors, recordsPresent));
  for (uint32_t i = 1; i <= recordsRead; ++i) {
    const uint64_t record = HEADERBYTES + uint64_t{6} * (i - 1);
    ACTORRECORD& actor = level.ACTORS[i];
    actor.ID = static_cast<int16_t>(file.WORDAT(record));
    actor.XPOSITION = static_cast<int16_t>(file.WORDAT(record + 2));
    actor.YPOSITION = static_cast<int16_t>(file.WORDAT(record + 4));
  }
  return level;
}

std::vector<uint8_t> ENCODELEVELFILE(const LEVELHEADER& HEADER, const std::vector<ACTORRECORD>& ACTORLIST,
                                     int NUMBERACTORS, const std::array<uint16_t, MAPCELLS>& MAP) {
  // Only entries that exist in the list are considered, whatever the count claims.
  const size_t last = ACTORLIST.empty() ? 0 : std::min<size_t>(std::max(NUMBERACTORS, 0), ACTORLIST.size() - 1);
  size_t live = 0;
  for (size_t i = 1; i <= last; ++i)
    if (ACTORLIST[i].ID >= 0) ++live;
  // More live actors than the 16-bit word count can describe: no file rather than a
  // wrapped count that would misplace the map.
  if (live > static_cast<size_t>(MAXSAVEDACTORS)) return {};

  std::vector<uint8_t> out(HEADERBYTES + 6 * live + 2 * MAPCELLS);
  uint8_t* at = out.data();
  *at++ = HEADER.BACKGROUND;
  *at++ = HEADER.MUSIC;
  PUTWORD(at, HEADER.XLENGTH);
  PUTWORD(at, static_cast<uint16_t>(ACTORRECORDWORDS * live));
  for (size_t i = 1; i <= last; ++i) {
    const ACTORRECORD& actor = ACTORLIST[i];
    if (actor.ID < 0) continue;
    PUTWORD(at, static_cast<uint16_t>(actor.ID));
    PUTWORD(at, static_cast<uint16_t>(actor.XPOSITION));
    PUTWORD(at, static_cast<uint16_t>(actor.YPOSITION));
  }
  MAPTOBYTES(MAP.data(), MAPCELLS, at);
  return out;
}

} // namespace tavix
