#pragma once
// A program's command-line arguments as UTF-8, whatever the system hands over.
#include <string>
#include <vector>

namespace platform {

// The arguments after the program name. On Windows they are taken from the system's UTF-16
// command line (argv holds them in the ANSI code page, which cannot name every file).
std::vector<std::string> program_arguments(int argc, char** argv);

} // namespace platform
