#pragma once
// What changed between two versions of a level: header fields, rectangles of changed cells,
// actors added, removed, moved and retyped; as lines for people and as outlines on a picture.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "leveltool/command_line.h"
#include "leveltool/level_render.h"
#include "leveltool/level_source.h"

namespace leveltools {

// Cells (left, top)..(right, bottom), all changed from one value to the same other value.
struct CellChange {
  int left, top, right, bottom;
  uint16_t from, to;
};

// A changed area: cells that touch, sideways or corner to corner, and all changed, within the
// rectangle (left, top)..(right, bottom); whatever their values.
struct CellArea {
  int left, top, right, bottom;
  int changed;                      // how many of the rectangle's cells
  std::optional<uint16_t> from, to; // set when every changed cell went from one value to one other
};

enum class ActorChangeKind { REMOVED, ADDED, MOVED, RETYPED };

struct ActorChange {
  ActorChangeKind kind;
  tavix::ACTORRECORD before; // REMOVED, MOVED, RETYPED
  tavix::ACTORRECORD after;  // ADDED, MOVED, RETYPED
};

struct LevelDifferences {
  std::vector<std::string> header; // one line per header field that differs
  std::vector<CellChange> cells;   // in reading order of their top-left cells
  std::vector<CellArea> areas;     // in reading order of their first cells
  std::vector<ActorChange> actors; // removed, added, moved, retyped; each in list order
  bool empty() const { return header.empty() && cells.empty() && actors.empty(); }
};

// Greedy rectangles of one change each: from each changed cell not yet covered, as far right
// as the same change goes, then as far down as whole rows of it go. None when the widths differ.
std::vector<CellChange> changed_cells(const tavix::LevelFile& before,
                                      const tavix::LevelFile& after);
// The changed areas, in reading order of their first cells. None when the widths differ.
std::vector<CellArea> changed_areas(const tavix::LevelFile& before, const tavix::LevelFile& after);

// The same type on the same cell.
bool same_actor(const tavix::ACTORRECORD& a, const tavix::ACTORRECORD& b);

// How the live actors (ID >= 0) of two versions of a level pair up, as diff and merge see
// them: before[i] and after[j] are entries of the levels' actor lists, partner[i] the j that
// before[i] became (-1: removed) and partner_of_after[j] the reverse (-1: added). The
// pairing points into both levels, which must outlive it.
struct ActorPairing {
  const tavix::LevelFile* before_level = nullptr;
  const tavix::LevelFile* after_level = nullptr;
  std::vector<size_t> before, after;
  std::vector<int> partner, partner_of_after;
  const tavix::ACTORRECORD& before_actor(size_t i) const { return before_level->actors[before[i]]; }
  const tavix::ACTORRECORD& after_actor(size_t j) const { return after_level->actors[after[j]]; }
  bool added(size_t j) const { return partner_of_after[j] < 0; }
  // What became of before[i]: nothing (nullopt), REMOVED, MOVED or RETYPED.
  std::optional<ActorChangeKind> change(size_t i) const;
};
ActorPairing pair_actors(const tavix::LevelFile& before, const tavix::LevelFile& after);

LevelDifferences compare_levels(const LevelSource& before, const LevelSource& after);

// One line per difference: per changed area, or with `every_cell` per rectangle of one change.
std::string difference_lines(const LevelDifferences& differences, bool every_cell = false);
// The same appended to `out`, for a caller that keeps one block for many.
void append_difference_lines(const LevelDifferences& differences, bool every_cell,
                             std::string& out);

// A picture of the new level with the changed cells and the actors' pictures outlined (where
// each is now and, for removed and moved ones, where it was). Needs load_graphics.
Image difference_picture(const tavix::LevelFile& after, const LevelDifferences& differences);

// tavix-level diff OLD NEW [--cells] [--png OUT.png] [--dir DATA]: 0 equal, 1 different;
// 2 when the picture could not be made (the lines are printed all the same, the reason on
// `err`). Throws ToolError (status 2) for bad usage or input.
int run_diff(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace leveltools
