/*
 * Holds the root that replaces the system's folders while it is not empty.
 */
#include "platform/user_folders.h"

namespace platform {
namespace {
std::filesystem::path root_set;
} // namespace

void user_folders_set_root(const std::filesystem::path& root) { root_set = root; }
const std::filesystem::path& user_folders_root() { return root_set; }

} // namespace platform
