#include "host/dropped_file.h"

#include "host/level_argument.h"
#include "host/start_folder.h"
#include "platform/outside.h"

namespace host {

void hand_dropped_file(const std::filesystem::path& file) {
  const LevelArgument checked = check_level_argument(file, std::nullopt);
  platform::HandedFile handed;
  handed.name = file.filename().u8string();
  if (!checked.start) {
    handed.refusal = checked.refusal;
  } else {
    handed.folder = checked.start->folder;
    // The editor could not go on in a folder without the game's graphics.
    const std::string missing = first_missing_resource(handed.folder);
    if (!missing.empty()) handed.refusal = file.u8string() + ": its folder holds no " + missing;
  }
  platform::hand_file(handed);
}

} // namespace host
