#include "leveltool/level_commands.h"

#include <exception>

#include "arguments/program_version.h"
#include "leveltool/level_backups.h"
#include "leveltool/level_batch.h"
#include "leveltool/level_diff.h"
#include "leveltool/level_graphics.h"
#include "leveltool/level_merge.h"
#include "leveltool/level_render.h"
#include "leveltool/level_replace.h"
#include "leveltool/level_source.h"
#include "leveltool/output_files.h"
#include "model/startup.h"
#ifdef TAVIX_TILED_MAPS
#include "leveltool/tmx_export.h"
#include "leveltool/tmx_import.h"
#endif
#include "leveltool/tiled_commands.h"
#include "model/actor_table.h"

namespace leveltools {

namespace {

const char* const USAGE =
    "usage: tavix-level render LEVEL.mni -o OUT.png [--dir DATA] [--no-actors] [--grid]\n"
    "       tavix-level info LEVEL.mni|FOLDER... [--json | --text]\n"
    "       tavix-level check LEVEL.mni|FOLDER... [--json] [--quiet]\n"
    "       tavix-level diff OLD.mni NEW.mni [--cells] [--png OUT.png] [--dir DATA]\n"
    "       tavix-level merge BASE.mni OURS.mni THEIRS.mni [-o OUT.mni]\n"
    "       tavix-level replace LEVEL.mni --tile A=B | --masked A=B | --actor A=B [--area X,Y,W,H] -o OUT.mni\n"
    "       tavix-level export-tmx LEVEL.mni -o OUT.tmx|OUT.tmj [--dir DATA] [--format tmx|json]\n"
    "       tavix-level import-tmx IN.tmx|IN.tmj -o LEVEL.mni\n"
    "       tavix-level export-episode DIR --episode N -o OUT/ [--dir DATA] [--format tmx|json]\n"
    "       tavix-level import-episode WORLD [--episode N] -o DIR\n"
    "       tavix-level types\n"
    "       tavix-level backups LEVEL.mni | restore LEVEL.mni N\n";

struct Arguments {
  std::string command;
  std::vector<std::string> levels; // the level or map file; check and info take several, and folders
  std::string output;
  std::string data_dir;
  std::string format;
  bool json = false;
  bool text = false;
  bool quiet = false;
  bool actors = true;
  bool grid = false;
};

Arguments parse(const std::vector<std::string>& args) {
  if (args.empty()) throw ToolError{"no command given", true};
  Arguments parsed;
  parsed.command = args[0];
  const std::string& command = parsed.command;
  if (command != "render" && command != "info" && command != "check" && command != "export-tmx" &&
      command != "import-tmx")
    throw ToolError{"unknown command '" + parsed.command + "'", true};
  const bool writes = command == "render" || command == "export-tmx" || command == "import-tmx";
  const bool reads_graphics = command == "render" || command == "export-tmx";
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool render = parsed.command == "render";
    if (writes && arg == "-o") parsed.output = option_value(args, i);
    else if (reads_graphics && arg == "--dir") parsed.data_dir = option_value(args, i);
    else if (command == "export-tmx" && arg == "--format") parsed.format = option_value(args, i);
    else if (render && arg == "--no-actors") parsed.actors = false;
    else if (render && arg == "--grid") parsed.grid = true;
    else if ((command == "info" || command == "check") && arg == "--json") parsed.json = true;
    else if (command == "info" && arg == "--text") parsed.text = true;
    else if (command == "check" && arg == "--quiet") parsed.quiet = true;
    else if (!arg.empty() && arg[0] == '-') throw ToolError{"unknown option '" + arg + "' for " + parsed.command};
    else if (parsed.levels.empty() || command == "info" || command == "check") parsed.levels.push_back(arg);
    else throw ToolError{command == "import-tmx" ? "more than one map file given" : "more than one level file given", true};
  }
  if (parsed.levels.empty()) throw ToolError{command == "import-tmx" ? "no map file given" : "no level file given", true};
  if (parsed.json && parsed.text) throw ToolError{"info takes --json or --text, not both"};
  if (command == "render" && parsed.output.empty()) throw ToolError{"render needs -o OUT.png"};
  if (command == "export-tmx" && parsed.output.empty()) throw ToolError{"export-tmx needs -o OUT.tmx"};
  if (command == "import-tmx" && parsed.output.empty()) throw ToolError{"import-tmx needs -o LEVEL.mni"};
  return parsed;
}

std::filesystem::path data_dir_of(const Arguments& args) { return graphics_folder(args.data_dir, args.levels.front()); }

int render(const Arguments& args) {
  const LevelSource source = read_level(std::filesystem::u8path(args.levels.front()));
  load_graphics(data_dir_of(args));
  RenderOptions options;
  options.actors = args.actors;
  options.grid = args.grid;
  save_image(std::filesystem::u8path(args.output), render_level(source.level, options));
  return 0;
}

#ifdef TAVIX_TILED_MAPS
int export_map(const Arguments& args) {
  const LevelSource source = read_level(std::filesystem::u8path(args.levels.front()));
  try {
    const auto out = std::filesystem::u8path(args.output);
    export_tmx(source, std::filesystem::u8path(args.levels.front()).filename().u8string(), data_dir_of(args), out,
               map_format(args.format, out));
  } catch (const ToolError& error) {
    throw ToolError{args.levels.front() + ": " + error.message};
  }
  return 0;
}

int import_map(const Arguments& args, std::ostream& err) {
  std::vector<uint8_t> bytes;
  std::vector<std::string> notes;
  tavix::initialise_globals(); // the per-episode tables the drop-downs' file names come from
  try {
    bytes = level_from_tmx_file(std::filesystem::u8path(args.levels.front()), &notes);
  } catch (const ToolError& error) {
    throw ToolError{args.levels.front() + ": " + error.message};
  }
  save_file(std::filesystem::u8path(args.output), bytes);
  for (const std::string& note : notes) err << args.levels.front() << ": " << note << "\n";
  return 0;
}
#else
int export_map(const Arguments&) { throw ToolError{NO_TILED_MAPS}; }
int import_map(const Arguments& args, std::ostream&) { return export_map(args); }
#endif

} // namespace

int run_level_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--version") {
    out << platform::version_line("tavix-level");
    return 0;
  }
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << USAGE << platform::version_line("tavix-level");
    return 0;
  }
  try {
    if (!args.empty() && args[0] == "diff") return run_diff(args, out, err);
    if (!args.empty() && args[0] == "merge") return run_merge(args, err);
    if (!args.empty() && args[0] == "replace") return run_replace(args, out);
    if (!args.empty() && args[0] == "backups") return run_backups(args, out);
    if (!args.empty() && args[0] == "restore") return run_restore(args, out);
    if (!args.empty() && is_tiled_command(args[0])) return run_tiled_command(args, out, err);
    const Arguments parsed = parse(args);
    if (parsed.command == "render") return render(parsed);
    if (parsed.command == "export-tmx") return export_map(parsed);
    if (parsed.command == "import-tmx") return import_map(parsed, err);
    LevelsRequest request;
    request.paths = parsed.levels;
    request.json = parsed.json;
    request.text = parsed.text;
    request.quiet = parsed.quiet;
    return parsed.command == "info" ? inform_levels(request, out, err) : check_levels(request, out, err);
  } catch (const ToolError& error) {
    report_error(err, error.message);
    if (error.show_usage) err << USAGE;
    return 2;
  } catch (const std::exception& error) {
    // Whatever else the system refuses (memory, a file) still ends in one line, never an abort.
    report_error(err, error.what());
    return 2;
  }
}

} // namespace leveltools
