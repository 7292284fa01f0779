#pragma once
// The tavix-level command line, callable in-process.
#include <ostream>
#include <string>
#include <vector>

namespace leveltools {

// Exit status: 0 done (and for check: sound), 1 check found problems, 2 bad usage or input.
int run_level_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace leveltools
