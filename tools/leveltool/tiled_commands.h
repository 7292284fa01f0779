#pragma once
// The level tool's commands for whole episodes in Tiled and for the actor types' names:
// export-episode, import-episode, types.
#include <ostream>
#include <string>
#include <vector>

namespace leveltools {

// What every command that reads or writes Tiled maps says in a build made without tinyxml2.
constexpr const char* NO_TILED_MAPS = "this build has no Tiled maps (it was made without tinyxml2)";

bool is_tiled_command(const std::string& command);
// args[0] is the command. Returns the exit status; throws ToolError for bad usage or input.
int run_tiled_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace leveltools
