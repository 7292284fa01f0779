// Level files of any length and content: the decoder alone, then the editor's load and its
// unknown-actor report. A load followed by an encode and decode must keep the level.
#include <cstdint>
#include <cstdlib>

#include "app/globals.h"
#include "app/startup.h"
#include "fuzz_directory.h"
#include "level/level_file.h"
#include "level/level_format.h"
#include "level/unknown_actors.h"
#include "platform/machine.h"
#include "resources/actor_table.h"

using namespace tavix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzing::AnyKeyHost keys;
  const LevelFile decoded = decode_level_file(data, size);
  if (decoded.ACTORS.size() != size_t(decoded.header.NUMBERACTORS) + 1) std::abort();

  platform::set_host(&keys);
  const fuzzing::ScratchDirectory directory;
  platform::machine_reset();
  initialise_globals();
  READACTORS();
  directory.write("A1.mni", data, size);
  try {
    LOADLEVEL("A1.mni");
    CHECKFORUNKNOWNACTORS();
  } catch (const platform::ProgramEnd&) {
  }

  const std::vector<uint8_t> saved = encode_level_file(LEVEL, ACTOR, LEVEL.NUMBERACTORS, LEVELDATA);
  if (!saved.empty()) {
    const LevelFile again = decode_level_file(saved.data(), saved.size());
    if (again.map != LEVELDATA || again.header.XLENGTH != LEVEL.XLENGTH ||
        again.header.BACKGROUND != LEVEL.BACKGROUND || again.header.MUSIC != LEVEL.MUSIC)
      std::abort();
  }
  return 0;
}
