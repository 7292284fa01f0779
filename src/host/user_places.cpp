/*
 * Finds the user's folders, the running program's file and the sample data, and reads and writes
 * small setting files. The platform layer supplies the folders; the sample data is looked for from
 * the program's own path, which each system reports in its own way.
 */
#include "host/user_places.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"

#include "platform/user_folders.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace host {
namespace fs = std::filesystem;

fs::path user_config_dir() { return platform::user_config_folder(); }
fs::path user_data_dir() { return platform::user_data_folder(); }

#ifdef _WIN32
fs::path executable_path() {
  std::wstring buffer(32768, L'\0');
  // The length leaves out the closing null, so the resize cuts the buffer to the path alone; a
  // failed call gives 0 and so an empty path.
  const DWORD length =
      GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  buffer.resize(length);
  return fs::path(buffer);
}
#else
fs::path executable_path() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error);
}
#endif

fs::path installed_sample_data() {
  const fs::path program_dir = executable_path().parent_path();
  std::error_code error;
  const fs::path beside = program_dir / "sample-data";
  // With nothing beside /usr/bin/tavix-edit the answer is /usr/share/tavix-edit/sample-data,
  // whether or not that exists.
  if (fs::is_directory(beside, error)) return beside;
  return program_dir.parent_path() / "share" / "tavix-edit" / "sample-data";
}

std::optional<std::string> read_setting(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // A file of line ends alone counts as empty too.
  if (text.empty()) return std::nullopt;
  return text;
}

void write_setting(const fs::path& file, const std::string& text) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const std::string line = text + "\n";
  platform::file_replace_whole(file, std::vector<uint8_t>(line.begin(), line.end()));
}

} // namespace host
