#pragma once
// The project's version, from CMake's project(VERSION), for every program's --version and
// --help, defined in program_version.cpp alone so that a new version rebuilds only it.
#include <string>

namespace platform {

extern const char PROGRAM_VERSION[];

// The one line --version prints: "tavix-edit 1.0".
std::string version_line(const std::string& program);

} // namespace platform
