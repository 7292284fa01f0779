// POSIX systems pass arguments as bytes; the program takes them as they are.
#include "arguments/arguments.h"

namespace platform {

std::vector<std::string> program_arguments(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

} // namespace platform
