#pragma once
// The level tool's commands for whole episodes in Tiled and for the actor types' names:
// export-episode, import-episode, types.
#include <ostream>
#include <string>
#include <vector>

namespace leveltools {

bool is_tiled_command(const std::string& command);
// args[0] is the command. Returns the exit status; throws ToolError for bad usage or input.
int run_tiled_command(const std::vector<std::string>& args, std::ostream& out);

} // namespace leveltools
