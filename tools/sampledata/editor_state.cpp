// Borrowing the editor's tables and placement rules, then handing its globals back in
// their start-up state.
#include "sampledata/editor_state.h"

#include <algorithm>

#include "model/actor_geometry.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_names.h"
#include "model/startup.h"

namespace sampledata {

namespace {

// Placements whose frame hangs from the anchor cell.
bool hanging_placement(int special) {
  return special == tavix::HANGS_FROM_CELL || special == tavix::HANGS_ONE_LEFT ||
         special == tavix::UPSIDE_DOWN;
}

// The column has one element more than the table has entries, so an entry number indexes it
// directly and element 0 stays a default FileEntry. The names become strings of their own, which
// keeps the result independent of the editor's globals.
std::vector<FileEntry> table_column(const tavix::BACKGROUNDRECORD (*table)[4], int entries,
                                    int episode) {
  std::vector<FileEntry> column(static_cast<size_t>(entries) + 1);
  for (int entry = 1; entry <= entries; ++entry)
    column[static_cast<size_t>(entry)] = {table[entry][episode].FILENAME,
                                          table[entry][episode].CODE};
  return column;
}

} // namespace

// Only reads the globals after initialising them, so no second reset is needed at the end.
EpisodeTables editor_file_tables() {
  tavix::initialise_globals();
  EpisodeTables tables;
  tables.backgrounds.resize(tavix::EPISODES + 1);
  tables.music.resize(tavix::EPISODES + 1);
  for (int episode = 1; episode <= tavix::EPISODES; ++episode) {
    tables.backgrounds[static_cast<size_t>(episode)] =
        table_column(tavix::BACKGROUND, tavix::BACKGROUND_ENTRIES, episode);
    tables.music[static_cast<size_t>(episode)] =
        table_column(tavix::MUSIC, tavix::MUSIC_ENTRIES, episode);
  }
  return tables;
}

// The order matters: the actor and frame tables must be filled before actor_parts is asked for
// placements, and the globals are reset only after the last part has been read.
std::vector<Footprint> actor_footprints(const std::array<FrameSize, FRAME_COUNT>& sizes) {
  tavix::initialise_globals();
  tavix::READACTORS();
  // The frame table as the editor's loader builds it: frames back to back; the sprite
  // data itself plays no part in where a picture goes.
  int32_t start = 0;
  for (int frame = 0; frame < FRAME_COUNT; ++frame) {
    const FrameSize& size = sizes[static_cast<size_t>(frame)];
    tavix::ACTORINFO[static_cast<size_t>(frame)] = {static_cast<int16_t>(size.width),
                                                    static_cast<int16_t>(size.height), start};
    // A cell takes 40 bytes, so a 2 x 2 frame moves the next start on by 160.
    start += 40 * size.width * size.height;
  }

  std::vector<Footprint> footprints(tavix::ACTOR_TYPES);
  for (size_t row = 0; row < tavix::ACTOR_TABLE_ROWS; ++row) {
    const tavix::ActorTableRow& actor = tavix::ACTOR_TABLE[row];
    tavix::SpritePart parts[tavix::MAX_ACTOR_PARTS];
    const int count = tavix::actor_parts(actor.type, parts);
    Footprint& footprint = footprints[static_cast<size_t>(actor.type)];
    // Set before the loop, so that a type without parts still gets its flag.
    footprint.hangs = hanging_placement(actor.SPECIAL);
    for (int i = 0; i < count; ++i) {
      const tavix::SpritePart& part = parts[i];
      // Edges are inclusive: dx 0 and width 3 give a right edge of 2.
      const int right = part.dx + part.width - 1;
      const int bottom = part.dy + part.height - 1;
      // The first part replaces the zero box instead of being merged with it. Otherwise the anchor
      // cell would always count: a part covering columns 1 to 2 would come out as 0 to 2. The flag
      // is carried over because the whole struct is assigned.
      if (i == 0) footprint = {part.dx, right, part.dy, bottom, footprint.hangs};
      footprint.left = std::min(footprint.left, part.dx);
      footprint.right = std::max(footprint.right, right);
      footprint.top = std::min(footprint.top, part.dy);
      footprint.bottom = std::max(footprint.bottom, bottom);
    }
  }
  // Discards the made-up frame table along with the other changes.
  tavix::initialise_globals();
  return footprints;
}

} // namespace sampledata
