#include "model/level_format.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "model/rounding.h"

namespace tavix {

namespace {

constexpr uint32_t HEADER_BYTES = 6;
constexpr uint32_t ACTOR_RECORD_WORDS = 3;

// Bytes past the end of the file read as 0.
class ByteReader {
public:
  ByteReader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
  uint8_t byte_at(uint64_t offset) const { return offset < size_ ? bytes_[offset] : 0; }
  uint16_t word_at(uint64_t offset) const {
    return static_cast<uint16_t>(byte_at(offset) | (byte_at(offset + 1) << 8));
  }

private:
  const uint8_t* bytes_;
  size_t size_;
};

// The map moves between file bytes and cell words in one block copy where the machine is
// little-endian like the file, word by word elsewhere.
void map_from_bytes(const uint8_t* bytes, uint64_t cells, uint16_t* map) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  std::memcpy(map, bytes, 2 * cells);
#else
  for (uint64_t cell = 0; cell < cells; ++cell)
    map[cell] = static_cast<uint16_t>(bytes[2 * cell] | (bytes[2 * cell + 1] << 8));
#endif
}

void map_to_bytes(const uint16_t* map, uint64_t cells, uint8_t* bytes) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  std::memcpy(bytes, map, 2 * cells);
#else
  for (uint64_t cell = 0; cell < cells; ++cell) {
    bytes[2 * cell] = static_cast<uint8_t>(map[cell] & 0xFF);
    bytes[2 * cell + 1] = static_cast<uint8_t>(map[cell] >> 8);
  }
#endif
}

// Little-endian word at out, which moves past it.
inline void put_word(uint8_t*& out, uint16_t value) {
  *out++ = static_cast<uint8_t>(value & 0xFF);
  *out++ = static_cast<uint8_t>(value >> 8);
}

} // namespace

// Width 0 has no height (32767 / 0): such a level counts as empty, height 0, so no grid
// cell exists and nothing is drawn. Any other width keeps the rounded height, even when
// the grid reaches past the 32,767 stored cells (widths of 9, 40000, ...): the cells
// without storage are handled where the map is indexed (map_cells.h).
uint16_t level_height(uint16_t width) {
  if (width == 0) return 0;
  return static_cast<uint16_t>(rounded_quotient(MAP_CELLS, width));
}

LevelFile decode_level_file(const uint8_t* bytes, size_t size) {
  const ByteReader file(bytes, size);
  LevelFile level;
  level.header.BACKGROUND = file.byte_at(0);
  level.header.MUSIC = file.byte_at(1);
  level.header.XLENGTH = file.word_at(2);
  level.header.YLENGTH = level_height(level.header.XLENGTH);
  level.actor_words = file.word_at(4);
  level.map_offset = HEADER_BYTES + 2 * level.actor_words;
  // The 16-bit DATASTART cannot hold a map offset past 65535 (word counts above 32764,
  // only in foreign files): it then holds 65535, and readers use map_offset.
  level.header.DATASTART = static_cast<uint16_t>(
      std::min<uint32_t>(level.map_offset, std::numeric_limits<uint16_t>::max()));

  // Only the words the file holds (a last odd byte included) are read; map starts zeroed.
  const uint64_t map_bytes = size > level.map_offset ? size - level.map_offset : 0;
  const uint64_t present_cells = std::min<uint64_t>((map_bytes + 1) / 2, MAP_CELLS);
  const uint64_t whole_cells = std::min<uint64_t>(map_bytes / 2, MAP_CELLS);
  if (whole_cells > 0) map_from_bytes(bytes + level.map_offset, whole_cells, level.map.data());
  if (present_cells > whole_cells)
    level.map[whole_cells] = file.word_at(level.map_offset + 2 * whole_cells);

  // A count that is not a multiple of 3 rounds (4 words give 1 actor, 5 give 2); at most
  // 21,845 actors, so the count fits NUMBERACTORS.
  const uint32_t actors = rounded_quotient(level.actor_words, ACTOR_RECORD_WORDS);
  level.header.NUMBERACTORS = static_cast<int16_t>(actors);
  level.actors.assign(actors + 1, ACTORRECORD{});
  // Records past the end of the file stay zeroed.
  const uint64_t records_present = size > HEADER_BYTES ? (size - HEADER_BYTES + 5) / 6 : 0;
  const uint32_t records_read = static_cast<uint32_t>(std::min<uint64_t>(actors, records_present));
  // The whole records straight from the bytes (up to 21,845 of them); a last one the file's
  // end cuts short through the reader, its missing bytes 0.
  const uint64_t whole_records = size > HEADER_BYTES ? (size - HEADER_BYTES) / 6 : 0;
  const auto word = [](const uint8_t* at) { return static_cast<int16_t>(at[0] | (at[1] << 8)); };
  for (uint32_t i = 1; i <= records_read; ++i) {
    const uint64_t record = HEADER_BYTES + uint64_t{6} * (i - 1);
    ACTORRECORD& actor = level.actors[i];
    if (i <= whole_records) {
      actor.ID = word(bytes + record);
      actor.XPOSITION = word(bytes + record + 2);
      actor.YPOSITION = word(bytes + record + 4);
      continue;
    }
    actor.ID = static_cast<int16_t>(file.word_at(record));
    actor.XPOSITION = static_cast<int16_t>(file.word_at(record + 2));
    actor.YPOSITION = static_cast<int16_t>(file.word_at(record + 4));
  }
  return level;
}

std::vector<uint8_t> encode_level_file(const LEVELHEADER& header,
                                       const std::vector<ACTORRECORD>& actor_list,
                                       int number_actors,
                                       const std::array<uint16_t, MAP_CELLS>& map) {
  // Only entries that exist in the list are considered, whatever the count claims.
  const size_t last =
      actor_list.empty() ? 0 : std::min<size_t>(std::max(number_actors, 0), actor_list.size() - 1);
  size_t live = 0;
  for (size_t i = 1; i <= last; ++i)
    if (actor_list[i].ID >= 0) ++live;
  // More live actors than the 16-bit word count can describe: no file rather than a
  // wrapped count that would misplace the map.
  if (live > static_cast<size_t>(MAX_SAVED_ACTORS)) return {};

  std::vector<uint8_t> out(HEADER_BYTES + 6 * live + 2 * MAP_CELLS);
  uint8_t* at = out.data();
  *at++ = header.BACKGROUND;
  *at++ = header.MUSIC;
  put_word(at, header.XLENGTH);
  put_word(at, static_cast<uint16_t>(ACTOR_RECORD_WORDS * live));
  for (size_t i = 1; i <= last; ++i) {
    const ACTORRECORD& actor = actor_list[i];
    if (actor.ID < 0) continue;
    put_word(at, static_cast<uint16_t>(actor.ID));
    put_word(at, static_cast<uint16_t>(actor.XPOSITION));
    put_word(at, static_cast<uint16_t>(actor.YPOSITION));
  }
  map_to_bytes(map.data(), MAP_CELLS, at);
  return out;
}

} // namespace tavix
