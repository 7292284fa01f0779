/*
 * Builds the user folders from environment variables, read as wide strings to keep every character
 * of the path, unless a root is set.
 */
#include <cstdlib>

#include "platform/user_folders.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

fs::path environment_folder(const wchar_t* name) {
  const wchar_t* value = _wgetenv(name);
  // Without a value the path is relative, just the folder's name.
  return (value && *value ? fs::path(value) : fs::path()) / L"Tavix Edit";
}

fs::path overridden(const char* part, const fs::path& system_folder) {
  return user_folders_root().empty() ? system_folder : user_folders_root() / part;
}

} // namespace

fs::path user_config_folder() { return overridden("config", environment_folder(L"APPDATA")); }
fs::path user_data_folder() { return overridden("data", environment_folder(L"LOCALAPPDATA")); }
// Shares its folder with the data; only a set root parts them.
fs::path user_state_folder() { return overridden("state", environment_folder(L"LOCALAPPDATA")); }

} // namespace platform
