/*
 * Turns an episode number into its level file names and looks each of them up in a folder. The two
 * folder walks share that name list and so its order: one gives the levels that exist or are
 * ambiguous, the other the links whose target is gone.
 */
#include "leveltool/episode_levels.h"

#include "model/level_names.h"
#include "platform/file_lookup.h"

namespace leveltools {

std::vector<std::string> episode_level_files(int episode) {
  // Guards the table lookup below, which is indexed by the episode itself; callers see an empty
  // list for a bad number.
  if (episode < 1 || episode > EPISODES) return {};
  std::vector<std::string> names;
  for (int level = 1; level <= tavix::EPISODE_LEVEL_COUNTS[episode]; ++level)
    names.push_back(tavix::level_file_name(uint8_t(episode), uint8_t(level)));
  return names;
}

std::vector<FolderLevel> level_files_in(const std::filesystem::path& folder, int episode) {
  std::vector<FolderLevel> files;
  for (const std::string& name : episode_level_files(episode)) {
    const platform::FoundName found = platform::find_name(folder, name);
    std::error_code error;
    // An ambiguous name is returned with its reason, not thrown, so the caller decides whether it
    // stops the command. A name that is simply absent adds nothing.
    if (!found.usable())
      files.push_back(
          {folder / name, (folder / name).u8string() + ": " + platform::ambiguity_text(found)});
    else if (std::filesystem::exists(folder / found.name, error))
      files.push_back({folder / found.name, {}});
  }
  return files;
}

std::vector<std::filesystem::path> dangling_level_links(const std::filesystem::path& folder,
                                                        int episode) {
  std::vector<std::filesystem::path> links;
  for (const std::string& name : episode_level_files(episode)) {
    const platform::FoundName found = platform::find_name(folder, name);
    if (!found.usable()) continue;
    std::error_code error;
    const std::filesystem::path path = folder / found.name;
    // symlink_status looks at the link itself while exists follows it, so both conditions hold
    // only for a link that leads nowhere.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) &&
        !std::filesystem::exists(path, error))
      links.push_back(path);
  }
  return links;
}

int episode_of_level_file(const std::string& file_name) {
  const auto level = tavix::level_of_file_name(file_name);
  return level ? level->episode : 0;
}

} // namespace leveltools
