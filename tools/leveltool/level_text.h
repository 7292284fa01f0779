#pragma once
// A level as stable text, one line per header field, per actor and per row of cells, so that
// a line-based diff (git's, through a textconv) shows which rows and actors changed.
#include <string>

#include "leveltool/level_source.h"

namespace leveltools {

std::string level_text(const LevelSource& source);

} // namespace leveltools
