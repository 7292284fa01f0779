/*
 * Checks the arguments of the episode and actor name commands, turns their UTF-8 text into paths
 * and hands the work to export_episode, import_episode or actor_names_text. Bad usage ends in a
 * ToolError before that work starts, and a command that comes back returns 0. Without
 * TAVIX_TILED_MAPS the two episode commands only throw, while the names can still be listed.
 */
#include "leveltool/tiled_commands.h"

#include <filesystem>

#include "model/actor_names.h"
#include "leveltool/level_source.h"
#include "model/level_names.h"
#include "model/startup.h"
#ifdef TAVIX_TILED_MAPS
#include "leveltool/episode_maps.h"
#include "leveltool/tmx_export.h"
#endif

namespace leveltools {

namespace {

#ifdef TAVIX_TILED_MAPS
int episode_number(const std::string& text) {
  // The length is tested first, so "12" and "02" are refused rather than read by their first
  // digit.
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '0' + tavix::EPISODES) return text[0] - '0';
  throw ToolError{"--episode needs 1, 2 or 3, not '" + text + "'"};
}

// The one input a command takes, named `what` in its refusals.
const std::string& single_input(const CommandLine& line, const char* missing, const char* what) {
  // The result refers into `line.inputs`, so it is good only as long as `line` is.
  if (line.inputs.empty()) throw ToolError{missing, true};
  if (line.inputs.size() > 1)
    throw ToolError{"more than one " + std::string(what) + " given", true};
  return line.inputs.front();
}
#endif

} // namespace

int run_types(const CommandLine& line, std::ostream& out, std::ostream&) {
  if (!line.inputs.empty()) throw ToolError{"types takes no arguments", true};
  out << tavix::actor_names_text();
  return 0;
}

#ifdef TAVIX_TILED_MAPS
int run_export_episode(const CommandLine& line, std::ostream& out, std::ostream& err) {
  const std::string& folder = single_input(line, "no level directory given", "directory");
  if (!line.has("--episode")) throw ToolError{"export-episode needs --episode N"};
  const int episode = episode_number(line.value("--episode"));
  if (line.value("-o").empty()) throw ToolError{"export-episode needs -o OUT/"};
  const auto input = std::filesystem::u8path(folder);
  // The level folder also serves as the data directory unless --dir names another.
  const std::string data_dir = line.value("--dir");
  // Without --format TMX: the empty path has no ending that says JSON.
  export_episode(input, data_dir.empty() ? input : std::filesystem::u8path(data_dir), episode,
                 std::filesystem::u8path(line.value("-o")), map_format(line.value("--format"), {}),
                 out, err);
  return 0;
}

int run_import_episode(const CommandLine& line, std::ostream& out, std::ostream& err) {
  const std::string& world = single_input(line, "no world file given", "world");
  // 0 stands for no episode given; it cannot clash with a real one, as episode_number returns 1 or
  // more.
  const int episode = line.has("--episode") ? episode_number(line.value("--episode")) : 0;
  if (line.value("-o").empty()) throw ToolError{"import-episode needs -o DIR"};
  tavix::initialise_globals(); // the per-episode tables the drop-downs' file names come from
  import_episode(std::filesystem::u8path(world), episode, std::filesystem::u8path(line.value("-o")),
                 out, err);
  return 0;
}
#else
// The same signatures as above, so that callers need no #ifdef of their own.
int run_export_episode(const CommandLine&, std::ostream&, std::ostream&) {
  throw ToolError{NO_TILED_MAPS};
}
int run_import_episode(const CommandLine&, std::ostream&, std::ostream&) {
  throw ToolError{NO_TILED_MAPS};
}
#endif

} // namespace leveltools
