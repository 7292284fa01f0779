#include "leveltool/level_source.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace leveltools {

LevelSource read_level(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::is_directory(status))
    throw ToolError{"cannot read " + path.u8string() + ": it is a directory"};
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw ToolError{"cannot read " + path.u8string() + ": not a regular file"};
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ToolError{"cannot read " + path.u8string() + ": " + std::strerror(errno)};
  std::vector<uint8_t> bytes(tavix::LEVEL_FILE_REACH);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) throw ToolError{"cannot read " + path.u8string()};
  bytes.resize(static_cast<size_t>(in.gcount()));
  const uint64_t file_size = std::filesystem::file_size(path, error);
  LevelSource source = decode_level(std::move(bytes));
  if (!error) source.file_size = file_size;
  return source;
}

LevelSource decode_level(std::vector<uint8_t> bytes) {
  LevelSource source;
  source.bytes = std::move(bytes);
  source.file_size = source.bytes.size();
  source.level = tavix::decode_level_file(source.bytes.data(), source.bytes.size());
  return source;
}

uint64_t implied_file_size(const tavix::LevelFile& level) {
  return uint64_t{level.map_offset} + 2u * tavix::MAP_CELLS;
}

} // namespace leveltools
