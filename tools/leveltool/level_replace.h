#pragma once
// Replacing one tile, masked tile or actor type by another across a level, or inside an area.
#include <ostream>
#include <string>
#include <vector>

#include "leveltool/command_line.h"

namespace leveltools {

// tavix-level replace LEVEL --tile A=B | --masked A=B | --actor A=B [--area X,Y,W,H] -o OUT:
// writes OUT through the safe save and reports how many cells or actors changed. Only the
// words that change are touched, so replacing back gives the same bytes again. Throws
// ToolError (status 2) for bad usage or input.
int run_replace(const CommandLine& line, std::ostream& out, std::ostream& err);

// The actor type a number or an actor table name (any case) stands for; ToolError when it
// names none, or more than one type.
int actor_type_named(const std::string& text);

} // namespace leveltools
