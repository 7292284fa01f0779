#pragma once
// A three-way merge of a level, for git's merge driver: what each side changed since their
// common version, in the header's fields, the map's cells and the actors (paired as diff
// pairs them), taken together.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "leveltool/command_line.h"
#include "leveltool/level_source.h"

namespace leveltools {

struct LevelMerge {
  std::vector<uint8_t> bytes;         // the merged level; where the sides conflict, OURS' value
  std::vector<std::string> conflicts; // one line each: what, where, both sides' values
};

// Throws ToolError when the merged level cannot be stored (more actors than a file holds).
LevelMerge merge_levels(const LevelSource& base, const LevelSource& ours,
                        const LevelSource& theirs);

// tavix-level merge BASE OURS THEIRS [-o OUT], as git calls it with %O %A %B: writes the
// merge to OUT (default OURS) through the safe save and lists the conflicts on `err`.
// 0 merged, 1 merged with conflicts (OURS' values kept). Throws ToolError (status 2) for bad
// usage or input, before anything is written.
int run_merge(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace leveltools
