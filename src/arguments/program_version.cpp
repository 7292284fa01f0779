/*
 * Turns the build's version macro into one constant and one printable line.
 */
#include "arguments/program_version.h"

namespace platform {

const char PROGRAM_VERSION[] = TAVIX_VERSION;

std::string version_line(const std::string& program) {
  return program + " " + PROGRAM_VERSION + "\n";
}

} // namespace platform
