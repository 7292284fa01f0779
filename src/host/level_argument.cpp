#include "host/level_argument.h"

#include <system_error>

#include "host/start_folder.h"
#include "model/level_names.h"
#include "platform/file_lookup.h"

namespace host {
namespace fs = std::filesystem;

namespace {

LevelArgument refuse(const fs::path& file, const std::string& why) {
  return {std::nullopt, file.u8string() + ": " + why};
}

// The hint on names follows each episode's levels.
constexpr const char* LEVEL_NAMES_HINT =
    "levels are A1.mni to A11.mni, bonus1.mni and bonus2.mni; B1.mni to B10.mni, bonus3.mni and "
    "bonus4.mni; "
    "C1.mni to C10.mni, bonus5.mni and bonus6.mni";

// A level named through a symbolic link from a folder without the game's files (a link on
// the desktop) is the level in its target's folder, where the game's files are.
fs::path level_in_game_folder(const fs::path& file) {
  std::error_code error;
  const fs::path folder = fs::absolute(file, error).parent_path();
  if (is_game_folder(folder) || !fs::is_symlink(file, error)) return file;
  const fs::path target = fs::canonical(file, error);
  if (error || !is_game_folder(target.parent_path()) ||
      !tavix::level_of_file_name(target.filename().u8string()))
    return file;
  return target;
}

} // namespace

LevelArgument check_level_argument(const fs::path& file, const std::optional<fs::path>& dir) {
  const std::string name = file.filename().u8string();
  if (!tavix::level_of_file_name(name)) {
    if (is_resource_file_name(name))
      return refuse(file, "a graphics file of the game, not a level; open a level such as A1.mni");
    return refuse(file, std::string("not a level's name; ") + LEVEL_NAMES_HINT);
  }
  // The file named is found as DOS finds it too: "c2.mni" names C2.MNI.
  const fs::path parent = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const platform::FoundName named = platform::find_name(parent, name);
  if (!named.usable()) return refuse(file, platform::ambiguity_text(named));
  const fs::path on_disk = named.found() ? parent / named.name : file;
  std::error_code error;
  const fs::file_status status = fs::status(on_disk, error);
  if (!fs::exists(status)) return refuse(file, "no such file");
  if (!fs::is_regular_file(status)) return refuse(file, "not a file");

  const fs::path level = level_in_game_folder(on_disk);
  const tavix::LevelNumber number = *tavix::level_of_file_name(level.filename().u8string());
  const fs::path folder = fs::absolute(level, error).parent_path();
  // The editor finds the level by its own name, as DOS finds it: it must come to this file.
  const std::string own_name = tavix::level_file_name(number.episode, number.level);
  const platform::FoundName found = platform::find_name(folder, own_name);
  if (!found.usable())
    return refuse(file, "several files in its folder could be " + own_name + " (" +
                            platform::candidates_text(found) + "); rename all but one");
  const fs::path read_as = folder / found.name;
  if (!fs::equivalent(read_as, level, error))
    return refuse(file, "the editor reads this level as " + read_as.filename().u8string() +
                            ", another file; rename one of them");
  if (dir && !fs::equivalent(*dir, folder, error))
    return refuse(file, "not in the folder --dir " + dir->u8string() + " names");
  const std::string problem = game_folder_problem(folder);
  if (!problem.empty()) return refuse(file, "no game files beside it: " + problem);
  return {StartLevel{folder, number.episode, number.level}, {}};
}

} // namespace host
