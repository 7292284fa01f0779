// The lookup on systems whose names are case-sensitive: the exact name, else one reading of
// the folder.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/file_lookup.h"

namespace platform {

FoundName find_name(const std::filesystem::path& folder, const std::string& name) {
  FoundName found;
  struct stat status {};
  // lstat looks at the entry itself, so a link to nothing still counts as an exact match.
  if (::lstat((folder / name).c_str(), &status) == 0) {
    found.match = NameMatch::EXACT;
    found.name = name;
    return found;
  }
  if (DIR* listing = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(listing))
      if (names_match(entry->d_name, name)) found.candidates.emplace_back(entry->d_name);
    ::closedir(listing);
  }
  // readdir promises no order; sorting makes the candidates read the same each time.
  std::sort(found.candidates.begin(), found.candidates.end());
  if (found.candidates.size() == 1) {
    found.match = NameMatch::OTHER_CASE;
    found.name = found.candidates.front();
    found.candidates.clear();
  } else if (found.candidates.empty()) {
    // A folder that could not be opened ends here too.
    found.match = NameMatch::MISSING;
    found.name = name;
  } else {
    // The name stays empty, so callers check usable() before building a path from it, as
    // file_replace_named does.
    found.match = NameMatch::AMBIGUOUS;
  }
  return found;
}

} // namespace platform
