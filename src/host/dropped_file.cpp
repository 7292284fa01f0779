#include "host/dropped_file.h"

#include "host/level_argument.h"
#include "platform/outside.h"

namespace host {

void hand_dropped_file(const std::filesystem::path& file) {
  const LevelArgument checked = check_level_argument(file, std::nullopt);
  platform::HandedFile handed;
  handed.name = file.filename().u8string();
  // The text line has room for the file's name, not for its whole path.
  const std::string path = file.u8string();
  if (!checked.start) {
    handed.refusal = checked.refusal;
    if (handed.refusal.compare(0, path.size(), path) == 0)
      handed.refusal.replace(0, path.size(), handed.name);
  } else {
    // A folder without the game's files is refused by the check above: the editor could not
    // go on there.
    handed.folder = checked.start->folder;
  }
  platform::hand_file(handed);
}

} // namespace host
