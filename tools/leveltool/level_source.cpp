/*
 * Loads a level as raw bytes plus their decoded form, and holds the small error and option helpers
 * the commands share. read_level goes through read_input, which turns a failed read into a
 * ToolError, and then decode_level.
 */
#include "leveltool/level_source.h"

#include <algorithm>

#include "platform/printable_text.h"

namespace leveltools {

LevelSource read_level(const std::filesystem::path& path) {
  platform::FileRead read = read_input(path, tavix::LEVEL_FILE_REACH);
  LevelSource source = decode_level(std::move(read.bytes));
  // May exceed the bytes held, which is how a caller notices a file read only in part.
  source.file_size = std::max<uint64_t>(read.size, source.bytes.size());
  return source;
}

platform::FileRead read_input(const std::filesystem::path& path, uint64_t max_bytes) {
  platform::FileRead read = platform::file_read_regular(path, max_bytes);
  if (!read.failure.empty())
    throw ToolError{"cannot read " + path.u8string() + ": " + read.failure};
  return read;
}

LevelSource decode_level(std::vector<uint8_t> bytes) {
  LevelSource source;
  // The move leaves the parameter unusable, so size and decoding both use source.bytes.
  source.bytes = std::move(bytes);
  source.file_size = source.bytes.size();
  source.level = tavix::decode_level_file(source.bytes.data(), source.bytes.size());
  return source;
}

uint64_t implied_file_size(const tavix::LevelFile& level) {
  return uint64_t{level.map_offset} + 2u * tavix::MAP_CELLS;
}

void report_error(std::ostream& err, const std::string& message) {
  err << "tavix-level: " << platform::printable_text(message) << "\n";
}

// The next argument is taken as it is, even if it looks like an option.
const std::string& option_value(const std::vector<std::string>& args, size_t& i) {
  if (i + 1 >= args.size()) throw ToolError{args[i] + " needs a value"};
  return args[++i];
}

} // namespace leveltools
