#include "leveltool/level_source.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace leveltools {

LevelSource read_level(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    throw ToolError{"cannot read " + path.string() + ": it is a directory"};
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ToolError{"cannot read " + path.string() + ": " + std::strerror(errno)};
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw ToolError{"cannot read " + path.string()};
  LevelSource source = decode_level(std::move(bytes));
  source.path = path;
  return source;
}

LevelSource decode_level(std::vector<uint8_t> bytes) {
  LevelSource source;
  source.bytes = std::move(bytes);
  source.level = tavix::decode_level_file(source.bytes.data(), source.bytes.size());
  return source;
}

uint64_t implied_file_size(const tavix::LevelFile& level) {
  return uint64_t{level.map_offset} + 2u * tavix::MAP_CELLS;
}

} // namespace leveltools
