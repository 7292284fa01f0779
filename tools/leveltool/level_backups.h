#pragma once
// tavix-level backups LEVEL: the versions a save replaced (platform/file_backups.h), newest
// first, each with its date, size and what differs from the file as it is now.
// tavix-level restore LEVEL N: puts version N back through the whole-file replacement; the
// version it replaces becomes a backup in turn.
#include <ostream>
#include <string>
#include <vector>

#include "leveltool/command_line.h"

namespace leveltools {

int run_backups(const CommandLine& line, std::ostream& out, std::ostream& err);
int run_restore(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace leveltools
