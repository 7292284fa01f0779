#pragma once
// A level as stable text, one line per header field, per actor and per piece of a row of
// cells, each piece labelled with its row and first column, so that a line-based diff (git's,
// through a textconv) shows where the cells and which actors changed.
#include <cstddef>
#include <string>

#include "leveltool/level_source.h"

namespace leveltools {

// Cells per piece of a row: short enough to read in a patch, few enough lines for a whole map.
constexpr size_t TEXT_PIECE_CELLS = 32;

std::string level_text(const LevelSource& source);
// The same appended to `out`: a caller that makes many keeps one block for them all (a text
// is some 100 KiB, a large actor list's some 700 KiB more).
void append_level_text(const LevelSource& source, std::string& out);

} // namespace leveltools
