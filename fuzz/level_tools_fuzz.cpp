// The level tool's reading, info, text form, check, diff and render on level files of any
// length and content: none may crash or read outside any array, a readable file is never
// refused and a level never differs from itself. The file
// is read and decoded once; the check runs as its text form does (the lines it shows written,
// every other problem counted); the render covers a small corner of the map (at most
// RENDERED_COLUMNS x RENDERED_ROWS cells) so an input costs milliseconds, not seconds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "fuzz_support.h"
#include "leveltool/level_check.h"
#include "leveltool/level_diff.h"
#include "leveltool/level_info.h"
#include "leveltool/level_render.h"
#include "leveltool/level_source.h"
#include "leveltool/level_text.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/startup.h"
#include "platform/machine.h"

using namespace tavix;

namespace {

constexpr uint16_t RENDERED_COLUMNS = 16;
constexpr uint16_t RENDERED_ROWS = 16;

// Every frame 2 x 2 cells, back to back, so the actor parts of every type have data to draw.
void made_up_graphics() {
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
  // The tools never change the actor table or the frames, so they are made once.
  static const bool ready = [] {
    platform::set_host(nullptr);
    platform::machine_reset();
    initialise_globals();
    READACTORS();
    made_up_graphics();
    return true;
  }();
  (void)ready;
  const fuzzing::ScratchDirectory& directory = fuzzing::ScratchDirectory::get();
  directory.write("L.mni", data, size);
  leveltools::LevelSource source;
  try {
    source = leveltools::read_level(directory.path_of("L.mni"));
  } catch (const leveltools::ToolError&) {
    std::abort(); // a readable regular file is never bad input
  }
  if (source.file_size != size) std::abort();

  // The two long texts go into blocks kept from input to input: each is some 100 KiB to a
  // megabyte, which as new memory for every input costs more than the writing.
  static std::string text, lines;
  text.clear();
  lines.clear();
  leveltools::append_level_text(source, text);
  volatile size_t written =
      leveltools::level_info_text(source).size() + leveltools::level_info_json(source).size() +
      leveltools::check_level(source, leveltools::SHOWN_PROBLEMS).total() + text.size();
  (void)written;
  // A level is equal to itself, whatever it holds; against an empty file every part differs.
  if (!leveltools::compare_levels(source, source).empty()) std::abort();
  static const leveltools::LevelSource empty = leveltools::decode_level({});
  leveltools::append_difference_lines(leveltools::compare_levels(empty, source), false, lines);
  volatile size_t listed = lines.size();
  (void)listed;

  // The last use of the level: its map is taken, not copied.
  tavix::LevelFile corner = std::move(source.level);
  corner.header.XLENGTH = std::min(corner.header.XLENGTH, RENDERED_COLUMNS);
  corner.header.YLENGTH = std::min(corner.header.YLENGTH, RENDERED_ROWS);
  try {
    leveltools::render_level(corner, leveltools::RenderOptions{true, true});
  } catch (const leveltools::ToolError&) {}
  return 0;
}
