#pragma once
// What the generator takes from the editor itself: the per-episode file tables and the
// placement of each actor type's pictures. Both come from the editor's own code through
// its globals, which are left in their start-up state (initialise_globals) afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "sampledata/frame_sizes.h"

namespace sampledata {

struct FileEntry {
  std::string name; // empty for an empty entry
  uint8_t code = 0;
};

struct EpisodeTables {
  // [episode 1..3][entry 1..]: index 0 of both levels unused.
  std::vector<std::vector<FileEntry>> backgrounds;
  std::vector<std::vector<FileEntry>> music;
};

// The cells an actor type's pictures cover, relative to its anchor cell.
struct Footprint {
  int left = 0, right = 0, top = 0, bottom = 0; // inclusive
  bool hangs = false;                           // placed under a ceiling, not on a floor
};

// The BACKGROUND and MUSIC tables as the editor's start-up fills them.
EpisodeTables editor_file_tables();

// Footprints of every type of the actor table (indexed by type number, empty entries for
// types without a row), with frames of the given sizes.
std::vector<Footprint> actor_footprints(const std::array<FrameSize, FRAME_COUNT>& sizes);

} // namespace sampledata
