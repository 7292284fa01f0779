#pragma once
// Symbolic links as another user leaves them in a folder the program's user saves into: made
// by root and given to that user (nobody), so a test sees whether a save follows them.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace tavix::test_support {

constexpr uid_t OTHER_USER = 65534; // nobody

// Only root may give a link or a folder to another user.
inline bool can_plant_links() { return ::geteuid() == 0; }

// A link at `link` to `target`, belonging to `owner`.
inline bool plant_link(const std::string& target, const std::filesystem::path& link, uid_t owner) {
  return ::symlink(target.c_str(), link.c_str()) == 0 &&
         ::lchown(link.c_str(), owner, static_cast<gid_t>(-1)) == 0;
}

// A folder anyone may write into but only remove their own entries from, as /tmp, belonging
// to `owner`.
inline bool make_sticky_folder(const std::filesystem::path& folder, uid_t owner) {
  return ::mkdir(folder.c_str(), 0777) == 0 && ::chmod(folder.c_str(), 01777) == 0 &&
         ::chown(folder.c_str(), owner, static_cast<gid_t>(-1)) == 0;
}

} // namespace tavix::test_support
