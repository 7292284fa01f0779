#pragma once
// The level tool run in-process, its output and error text kept for the test.
#include <sstream>
#include <string>
#include <vector>

#include "leveltool/level_commands.h"

namespace tavix::test_support {

inline int run_level_tool(const std::vector<std::string>& args, std::string* out = nullptr,
                          std::string* err = nullptr) {
  std::ostringstream o, e;
  const int status = leveltools::run_level_tool(args, o, e);
  if (out) *out = o.str();
  if (err) *err = e.str();
  return status;
}

} // namespace tavix::test_support
