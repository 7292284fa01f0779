#pragma once
// The tavix-level command line, callable in-process.
#include <ostream>
#include <string>
#include <vector>

#include "leveltool/command_line.h"

namespace leveltools {

// Every command, in the order --help lists them, with the options each takes: a new command
// or option is one entry here.
const std::vector<CommandSpec>& level_tool_commands();

// Exit status: 0 done (and for check: sound), 1 check found problems, 2 bad usage or input.
int run_level_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace leveltools
