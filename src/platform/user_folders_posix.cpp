/*
 * Builds each user folder from its XDG variable, else from HOME, unless a root is set, which then
 * takes the place of both.
 */
#include <cstdlib>

#include "platform/user_folders.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// An XDG variable counts only when it holds an absolute path.
fs::path xdg_folder(const char* variable, const char* fallback_under_home) {
  if (const char* value = std::getenv(variable); value && value[0] == '/')
    return fs::path(value) / "tavix-edit";
  const char* home = std::getenv("HOME");
  // With HOME unset or empty the folder lies under the file system's root: /.config/tavix-edit for
  // the settings.
  return fs::path(home && *home ? home : "/") / fallback_under_home / "tavix-edit";
}

fs::path overridden(const char* part, const fs::path& system_folder) {
  // system_folder is already worked out by the caller, even when the root replaces it.
  return user_folders_root().empty() ? system_folder : user_folders_root() / part;
}

} // namespace

fs::path user_config_folder() {
  return overridden("config", xdg_folder("XDG_CONFIG_HOME", ".config"));
}
fs::path user_data_folder() {
  return overridden("data", xdg_folder("XDG_DATA_HOME", ".local/share"));
}
fs::path user_state_folder() {
  return overridden("state", xdg_folder("XDG_STATE_HOME", ".local/state"));
}

} // namespace platform
