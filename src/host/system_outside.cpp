/*
 * Hands program starts to start_detached() and keeps each setting as a one-line file in
 * user_config_dir(). write_setting() ends the value with a newline and read_setting() cuts at the
 * first line break, so a one-line value comes back as written.
 */
#include "host/system_outside.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "host/user_places.h"
#include "platform/files.h"

namespace host {
namespace fs = std::filesystem;

platform::ProgramStart SystemOutside::start_program(const std::vector<std::string>& words) {
  return start_detached(words);
}

std::optional<std::string> SystemOutside::read_setting(const std::string& name) {
  std::ifstream in(user_config_dir() / fs::u8path(name), std::ios::binary);
  // A file that cannot be opened gives nothing, while an empty file gives a setting whose value is
  // empty.
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.resize(end);
  return text;
}

// Replaced whole, as the game folder's setting is, so a crash never leaves half a line.
bool SystemOutside::write_setting(const std::string& name, const std::string& value) {
  std::error_code error;
  fs::create_directories(user_config_dir(), error);
  const std::string text = value + "\n";
  return platform::file_replace_whole(user_config_dir() / fs::u8path(name),
                                      std::vector<uint8_t>(text.begin(), text.end()));
}

} // namespace host
