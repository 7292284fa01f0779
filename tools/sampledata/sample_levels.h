#pragma once
// The sample levels: floors stacked in tiers of 16 rows, actors standing on the floors
// and hanging from the ceilings, library blocks and small plants in the free space.
#include <string>
#include <vector>

#include "sampledata/editor_state.h"
#include "sampledata/picture.h"

namespace sampledata {

struct SampleLevel {
  std::string file_name;
  int episode = 0;
  int level = 0;
  int width = 0;
  uint8_t background_code = 0;
  uint8_t music_code = 0;
  std::vector<int16_t> actor_types; // one actor of each, in placement order
  Bytes bytes;                      // the level file
};

// Four levels: A1.mni (512 wide, every actor type), B1.mni (256), C1.mni (128) and
// bonus1.mni (64), each with its episode's background and music codes.
std::vector<SampleLevel> sample_levels(const EpisodeTables& tables,
                                       const std::vector<Footprint>& footprints);

} // namespace sampledata
