#include "leveltool/output_files.h"

#include <fstream>
#include <iterator>

#include "leveltool/level_source.h"
#include "platform/files.h"

namespace leveltools {

void save_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  if (!platform::file_replace_whole(path, bytes)) throw ToolError{"cannot write " + path.string()};
}

void save_file_if_changed(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (in) {
    const std::vector<uint8_t> old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (old == bytes) return;
  }
  save_file(path, bytes);
}

} // namespace leveltools
