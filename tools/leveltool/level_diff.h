#pragma once
// What changed between two versions of a level: header fields, rectangles of changed cells,
// actors added, removed, moved and retyped; as lines for people and as outlines on a picture.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "leveltool/level_render.h"
#include "leveltool/level_source.h"

namespace leveltools {

// Cells (left, top)..(right, bottom), all changed from one value to the same other value.
struct CellChange {
  int left, top, right, bottom;
  uint16_t from, to;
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
  std::vector<ActorChange> actors; // removed, added, moved, retyped; each in list order
  bool empty() const { return header.empty() && cells.empty() && actors.empty(); }
};

LevelDifferences compare_levels(const LevelSource& before, const LevelSource& after);

// One line per difference.
std::string difference_lines(const LevelDifferences& differences);

// A picture of the new level with the changed cells and the actors' pictures outlined (where
// each is now and, for removed and moved ones, where it was). Needs load_graphics.
Image difference_picture(const tavix::LevelFile& after, const LevelDifferences& differences);

// tavix-level diff OLD NEW [--png OUT.png] [--dir DATA]: 0 equal, 1 different. Throws
// ToolError (status 2) for bad usage or input.
int run_diff(const std::vector<std::string>& args, std::ostream& out);

} // namespace leveltools
