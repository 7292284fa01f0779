#pragma once
// The level tool's commands for whole episodes in Tiled and for the actor types' names:
// export-episode, import-episode, types.
#include <ostream>
#include <string>
#include <vector>

#include "leveltool/command_line.h"

namespace leveltools {

// What every command that reads or writes Tiled maps says in a build made without tinyxml2.
constexpr const char* NO_TILED_MAPS = "this build has no Tiled maps (it was made without tinyxml2)";

// Each returns the exit status; throws ToolError for bad usage or input.
int run_export_episode(const CommandLine& line, std::ostream& out, std::ostream& err);
int run_import_episode(const CommandLine& line, std::ostream& out, std::ostream& err);
int run_types(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace leveltools
