#pragma once
// The project's version, from CMake's project(VERSION), for every program's --version and
// --help.
#include <string>

namespace platform {

inline constexpr const char* PROGRAM_VERSION = TAVIX_VERSION;

// The one line --version prints: "tavix-edit 1.0".
inline std::string version_line(const std::string& program) {
  return program + " " + PROGRAM_VERSION + "\n";
}

} // namespace platform
