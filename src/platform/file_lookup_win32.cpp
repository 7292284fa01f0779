// The lookup on Windows, whose names are found in any case by the system itself: it only
// asks the system for the entry's own name, so that a save, a message or the level tool
// names the file as it is on disk, as on other systems.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windef.h>
#include <winbase.h>

#include <cstring>

#include "platform/file_lookup.h"

namespace platform {

FoundName find_name(const std::filesystem::path& folder, const std::string& name) {
  FoundName found;
  found.match = NameMatch::MISSING;
  found.name = name;
  // Wildcards would make the search a pattern; no Windows entry has them in its name.
  if (name.empty() || name.find_first_of("*?") != std::string::npos) return found;
  WIN32_FIND_DATAW entry{};
  const std::wstring path = (folder / std::filesystem::u8path(name)).wstring();
  const HANDLE search = ::FindFirstFileW(path.c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return found;
  ::FindClose(search);
  const std::string own = std::filesystem::path(entry.cFileName).u8string();
  // A match through the entry's short (8.3) name is the system's own: the file is reached
  // under the name asked for.
  found.match = own == name ? NameMatch::EXACT : NameMatch::OTHER_CASE;
  found.name = names_match(own, name) ? own : name;
  if (found.name == name) found.match = NameMatch::EXACT;
  return found;
}

} // namespace platform
