// Level files of any length and content through the editor's load (which reports unknown
// actors), then its save encoding. What the save would write must match the input itself:
// the header and every map word where the input has them, and for a well-formed file with no
// deleted entries every byte.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "editor/level/level_file.h"
#include "fuzz_support.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_format.h"
#include "model/startup.h"
#include "platform/machine.h"

using namespace tavix;

namespace {

uint16_t input_word(const uint8_t* data, size_t size, size_t offset) {
  const uint8_t low = offset < size ? data[offset] : 0;
  const uint8_t high = offset + 1 < size ? data[offset + 1] : 0;
  return static_cast<uint16_t>(low | (high << 8));
}

void check_save_against_input(const uint8_t* data, size_t size) {
  if (ACTOR.size() != size_t(LEVEL.NUMBERACTORS) + 1) std::abort();
  const std::vector<uint8_t> saved = encode_level_file(LEVEL, ACTOR, LEVEL.NUMBERACTORS, LEVELDATA);
  if (saved.empty()) return; // more live actors than a file can count
  for (size_t offset = 0; offset < 4; ++offset)
    if (saved[offset] != (offset < size ? data[offset] : 0)) std::abort();
  // The map as the input holds it, missing words 0: compared in one piece, since a loop here
  // would cost more than the load itself.
  const size_t input_map = 6 + 2 * size_t{input_word(data, size, 4)};
  // One buffer for every input: a fresh one each time costs more than filling it.
  static std::vector<uint8_t> map(2 * MAP_CELLS);
  std::memset(map.data(), 0, map.size()); // one call: a fill loop would be checked byte by byte
  if (input_map < size)
    std::memcpy(map.data(), data + input_map, std::min(map.size(), size - input_map));
  if (std::memcmp(saved.data() + saved.size() - map.size(), map.data(), map.size()) != 0)
    std::abort();

  bool well_formed = size == input_map + 2 * MAP_CELLS && (input_map - 6) % 6 == 0;
  for (size_t at = 6; well_formed && at < input_map; at += 6)
    well_formed = static_cast<int16_t>(input_word(data, size, at)) >= 0;
  if (well_formed && (saved.size() != size || std::memcmp(saved.data(), data, size) != 0))
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzing::AnyKeyHost keys;
  static const bool ready = [] {
    platform::set_host(&keys);
    platform::machine_reset();
    initialise_globals();
    READACTORS();
    return true;
  }();
  (void)ready;
  fuzzing::ScratchDirectory::get().write("A1.mni", data, size);
  try {
    LOADLEVEL("A1.mni");
  } catch (const platform::ProgramEnd&) {}
  if (size > 0) check_save_against_input(data, size);
  return 0;
}
