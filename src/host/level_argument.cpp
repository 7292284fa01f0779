/*
 * Turns the path of a level file into a start level or a one-line refusal. The name is judged
 * first, without touching the disk; then come the file's existence and kind, then whether the
 * editor's own spelling of the name reaches the same file, and last the match with --dir.
 */
#include "host/level_argument.h"

#include <system_error>

#include "host/start_folder.h"
#include "model/level_names.h"

namespace host {
namespace fs = std::filesystem;

namespace {

LevelArgument refuse(const fs::path& file, const std::string& why) {
  return {std::nullopt, file.u8string() + ": " + why};
}

} // namespace

LevelArgument check_level_argument(const fs::path& file, const std::optional<fs::path>& dir) {
  const std::string name = file.filename().u8string();
  const std::optional<tavix::LevelNumber> number = tavix::level_of_file_name(name);
  if (!number) {
    if (is_resource_file_name(name))
      return refuse(file, "a graphics file of the game, not a level; open a level such as A1.mni");
    return refuse(file, "not a level's name; levels are A1.mni to C10.mni and bonus1.mni to bonus6.mni");
  }
  // With an error_code a failed lookup does not throw: it counts as no file or as not equivalent,
  // and so ends in a refusal.
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) return refuse(file, "no such file");
  if (!fs::is_regular_file(status)) return refuse(file, "not a file");

  // Made absolute first, because a bare A1.mni has an empty parent path.
  const fs::path folder = fs::absolute(file, error).parent_path();
  // On a system whose names are case-sensitive the editor would read another file (or none).
  const fs::path read_as = folder / tavix::level_file_name(number->episode, number->level);
  if (!fs::equivalent(read_as, file, error))
    return refuse(file, "the editor reads this level as " + read_as.filename().u8string() +
                            "; rename the file to that name");
  if (dir && !fs::equivalent(*dir, folder, error))
    return refuse(file, "not in the folder --dir " + dir->u8string() + " names");
  return {StartLevel{folder, number->episode, number->level}, {}};
}

} // namespace host
