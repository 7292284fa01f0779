#pragma once
// A level file as the tools see it: its bytes and the editor's reading of them.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "model/level_format.h"
#include "platform/files.h"

namespace leveltools {

struct LevelSource {
  std::vector<uint8_t> bytes; // at most the bytes the layout can reach
  uint64_t file_size = 0;     // the whole file's length
  tavix::LevelFile level;
};

// Reads and decodes a level file. Throws ToolError when it cannot be read or is not a regular
// file (after links): a FIFO or a device is refused before it is opened.
LevelSource read_level(const std::filesystem::path& path);
// Up to `max_bytes` from the start of the regular file at `path`, never waiting on it. Throws
// ToolError naming the file and why when it is not a regular file or its reading fails.
platform::FileRead read_input(const std::filesystem::path& path, uint64_t max_bytes);
// Decodes bytes already in memory (the fuzz target's entry).
LevelSource decode_level(std::vector<uint8_t> bytes);

// The size a file with this header should have: header, actor list, 32,767 map words.
uint64_t implied_file_size(const tavix::LevelFile& level);

// A failure worth one clear line on stderr and a non-zero exit.
struct ToolError {
  std::string message;
  bool show_usage = false; // a command line of the wrong shape: the usage follows
};

// "tavix-level: MESSAGE" and a newline on `err`, a control character in it (a path's
// newline) escaped, so that every message stays one line.
void report_error(std::ostream& err, const std::string& message);

// The value of the option at args[i], stepping i past it; throws ToolError when the option
// is the last argument.
const std::string& option_value(const std::vector<std::string>& args, size_t& i);

} // namespace leveltools
