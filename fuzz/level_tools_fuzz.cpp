// The level tool's commands on level files of any length and content: check, info and a
// render with made-up graphics must neither crash nor read outside any array.
#include <cstdint>
#include <sstream>

#include "app/globals.h"
#include "app/startup.h"
#include "fuzz_directory.h"
#include "leveltool/level_commands.h"
#include "leveltool/level_render.h"
#include "leveltool/level_source.h"
#include "platform/machine.h"
#include "resources/actor_table.h"

using namespace tavix;

namespace {

// Every frame 2 x 2 cells, back to back, so the actor parts of every type have data to draw.
void made_up_graphics() {
  initialise_globals();
  READACTORS();
  int32_t start = 0;
  for (auto& frame : ACTORINFO) {
    frame.XLENGTH = 2;
    frame.YLENGTH = 2;
    frame.DATASTART = start;
    start += 160;
  }
  for (size_t i = 0; i < ACTORDATA.size(); ++i) ACTORDATA[i] = static_cast<uint8_t>(i * 37);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::set_host(nullptr);
  const fuzzing::ScratchDirectory directory;
  platform::machine_reset();
  directory.write("L.mni", data, size);
  const std::string path = (platform::files_directory() / "L.mni").string();
  std::ostringstream out, err;
  for (const auto& args : {std::vector<std::string>{"check", path}, {"info", path}, {"info", path, "--json"}})
    if (leveltools::run_level_tool(args, out, err) == 2) std::abort(); // a readable file is never bad input

  made_up_graphics();
  const leveltools::LevelSource source = leveltools::decode_level(std::vector<uint8_t>(data, data + size));
  try {
    leveltools::render_level(source.level, leveltools::RenderOptions{true, true});
  } catch (const leveltools::ToolError&) {
  }
  return 0;
}
