/*
 * Passes the option on unchecked, even an empty path, and otherwise falls back to start_dir.
 */
#include "host/data_folder.h"

namespace host {

std::filesystem::path find_data_folder(const std::optional<std::filesystem::path>& dir_option,
                                       const std::filesystem::path& start_dir) {
  return dir_option.value_or(start_dir);
}

} // namespace host
