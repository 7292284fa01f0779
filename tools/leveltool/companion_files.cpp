#include "leveltool/companion_files.h"

#include <fstream>
#include <iterator>

#include "leveltool/level_source.h"

namespace leveltools {

namespace {

bool holds(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size != bytes.size()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<uint8_t> old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return old == bytes;
}

} // namespace

void save_files(const std::vector<platform::FileReplacement>& files) {
  if (files.empty() || platform::files_replace_whole(files)) return;
  throw ToolError{"cannot write " + files.front().path.string() + (files.size() > 1 ? " and the files with it" : "")};
}

void save_files_if_changed(std::vector<platform::FileReplacement> files) {
  std::vector<platform::FileReplacement> changed;
  for (platform::FileReplacement& file : files)
    if (!holds(file.path, file.bytes)) changed.push_back(std::move(file));
  save_files(changed);
}

} // namespace leveltools
