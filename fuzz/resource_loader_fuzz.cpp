// Resource files of any length and content: the graphics loader, then every frame's start
// and every actor type's pictures, which must stay inside ACTORDATA.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "graphics/graphics_files.h"
#include "model/actor_geometry.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/startup.h"
#include "platform/machine.h"

using namespace tavix;

namespace {

const char* const RESOURCE_FILES[] = {"actrinfo.mni", "actors.mni", "fonts.mni", "players.mni"};

} // namespace

// The first byte's low four bits leave the matching file empty (missing); the rest of the
// input is the contents of every other file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzing::AnyKeyHost keys;
  platform::set_host(&keys);
  const fuzzing::ScratchDirectory& directory = fuzzing::ScratchDirectory::get();
  platform::machine_reset(); // a missing file's message starts on a clear screen
  // What the loader fills, as the program starts with it (the rest of the state it never reads).
  ACTORINFO.fill(ACTORINFORECORD{});
  ACTORDATA.assign(ACTOR_DATA_BYTES, 0);
  for (auto& font : FONTS) font.fill(0);
  TAVIXSPRITE.fill(0);

  const uint8_t missing = size > 0 ? data[0] : 0x0F;
  const uint8_t* contents = size > 0 ? data + 1 : data;
  const size_t length = size > 0 ? size - 1 : 0;
  for (int file = 0; file < 4; ++file)
    directory.write(RESOURCE_FILES[file], contents, (missing >> file) & 1 ? 0 : length);

  try {
    LOADGRAPHICS();
  } catch (const platform::ProgramEnd&) {}
  if (ACTORDATA.size() != size_t(ACTOR_DATA_BYTES)) std::abort();

  volatile int64_t sum = 0;
  for (int frame = -1; frame <= FRAMES; ++frame) sum = sum + frame_start(frame);

  static const bool table_ready = (READACTORS(), true);
  (void)table_ready;
  for (int type = -1; type <= ACTOR_TYPES; ++type) {
    SpritePart parts[MAX_ACTOR_PARTS];
    const int count = actor_parts(static_cast<int16_t>(type), parts);
    for (int p = 0; p < count; ++p) {
      // Touch every byte a drawing would read.
      for (size_t b = 0; b < parts[p].data_bytes; ++b) sum = sum + parts[p].data[b];
    }
  }
  return 0;
}
