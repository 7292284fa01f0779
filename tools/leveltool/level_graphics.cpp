/*
 * Checks that the graphics files are present, then points the emulated machine at their folder and
 * runs the editor's loaders, which leave their results in global state. The folder is chosen
 * separately from the option or the level's path, and file names are resolved through the
 * platform's own lookup.
 */
#include "leveltool/level_graphics.h"

#include "graphics/graphics_files.h"
#include "graphics/tile_store.h"
#include "leveltool/level_source.h"
#include "model/actor_table.h"
#include "model/startup.h"
#include "platform/file_lookup.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace leveltools {

std::filesystem::path graphics_file(const std::filesystem::path& data_dir,
                                    const std::string& name) {
  const platform::FoundName found = platform::find_name(data_dir, name);
  if (!found.usable())
    throw ToolError{"several files in " + data_dir.u8string() + " could be the graphics file " +
                    name + " (" + platform::candidates_text(found) + "); rename all but one"};
  return data_dir / found.name;
}

void load_graphics(const std::filesystem::path& data_dir) {
  // All six are checked before any machine state changes, so a ToolError here leaves the state as
  // it was. An empty file counts as missing.
  for (const char* name :
       {"actrinfo.mni", "actors.mni", "fonts.mni", "players.mni", "tiles.mni", "masktile.mni"}) {
    std::error_code error;
    const auto size = std::filesystem::file_size(graphics_file(data_dir, name), error);
    if (error || size == 0) throw ToolError{"missing graphics file " + (data_dir / name).string()};
  }
  platform::set_host(nullptr);
  // The loaders below take no path, so the directory has to be set before they run.
  platform::files_set_directory(data_dir);
  platform::machine_reset();
  tavix::initialise_globals();
  tavix::LOADGRAPHICS();
  tavix::LOADGRAPHICSTOVRAM();
  tavix::READACTORS();
}

std::filesystem::path graphics_folder(const std::string& data_dir_option,
                                      const std::string& level) {
  std::filesystem::path data_dir = std::filesystem::u8path(data_dir_option);
  // "maps/a.mni" gives "maps"; a bare "a.mni" has no parent and ends up as ".".
  if (data_dir.empty()) data_dir = std::filesystem::u8path(level).parent_path();
  if (data_dir.empty()) data_dir = ".";
  return data_dir;
}

} // namespace leveltools
