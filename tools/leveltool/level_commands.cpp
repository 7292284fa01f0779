/*
 * Takes a tavix-level command line from its words to an exit status. run_level_tool looks up the
 * first argument in a static table, has the rest parsed against the entry found, and calls that
 * entry's handler. The handlers here that read a single file check the number of inputs and the
 * required -o before they open anything. A refusal travels as a ToolError to run_level_tool, which
 * prints it and returns 2. In a build without TAVIX_TILED_MAPS, export-tmx and import-tmx stay in
 * the table but do nothing except refuse.
 */
#include "leveltool/level_commands.h"

#include <algorithm>
#include <exception>

#include "arguments/program_version.h"
#include "leveltool/command_line.h"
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

// The one level or map file a command reads.
const std::string& single_input(const CommandLine& line, const char* what) {
  // The true is show_usage: a wrong number of inputs gets the usage text after the message.
  if (line.inputs.empty()) throw ToolError{"no " + std::string(what) + " given", true};
  if (line.inputs.size() > 1)
    throw ToolError{"more than one " + std::string(what) + " given", true};
  return line.inputs.front();
}

// The file a command writes: -o, which it needs.
std::string output_of(const CommandLine& line, const char* refusal) {
  // An empty value counts as no -o at all, so a handler never goes on with an empty output path.
  const std::string output = line.value("-o");
  if (output.empty()) throw ToolError{refusal};
  return output;
}

// Call single_input first: front() on an empty input list is undefined. The input's path goes
// along with --dir, whose value may be empty.
std::filesystem::path data_dir_of(const CommandLine& line) {
  return graphics_folder(line.value("--dir"), line.inputs.front());
}

int render(const CommandLine& line, std::ostream&, std::ostream&) {
  const std::string& level = single_input(line, "level file");
  const std::string output = output_of(line, "render needs -o OUT.png");
  const LevelSource source = read_level(std::filesystem::u8path(level));
  load_graphics(data_dir_of(line));
  RenderOptions options;
  options.actors = !line.has("--no-actors");
  options.grid = line.has("--grid");
  // The picture is drawn and saved last, so a level or graphics folder that is refused leaves an
  // existing output file as it was.
  save_image(std::filesystem::u8path(output), render_level(source.level, options));
  return 0;
}

#ifdef TAVIX_TILED_MAPS
int export_map(const CommandLine& line, std::ostream&, std::ostream&) {
  const std::string& level = single_input(line, "level file");
  const auto out = std::filesystem::u8path(output_of(line, "export-tmx needs -o OUT.tmx"));
  const LevelSource source = read_level(std::filesystem::u8path(level));
  // The path is put before whatever goes wrong in here, a bad --format included, since map_format
  // runs inside the try. read_level stands outside it, so its messages pass on unchanged.
  try {
    export_tmx(source, std::filesystem::u8path(level).filename().u8string(), data_dir_of(line), out,
               map_format(line.value("--format"), out));
  } catch (const ToolError& error) {
    // Built from the message alone: a show_usage set on the caught error is not carried over.
    throw ToolError{level + ": " + error.message};
  }
  return 0;
}

int import_map(const CommandLine& line, std::ostream&, std::ostream& err) {
  const std::string& map = single_input(line, "map file");
  const std::string output = output_of(line, "import-tmx needs -o LEVEL.mni");
  std::vector<uint8_t> bytes;
  std::vector<std::string> notes;
  tavix::initialise_globals(); // the per-episode tables the drop-downs' file names come from
  try {
    bytes = level_from_tmx_file(std::filesystem::u8path(map), &notes);
  } catch (const ToolError& error) {
    throw ToolError{map + ": " + error.message};
  }
  // Reached only once the whole map has been converted, so a map that is refused leaves an
  // existing level file alone. The notes follow the save and do not change the status, which stays
  // 0.
  save_file(std::filesystem::u8path(output), bytes);
  for (const std::string& note : notes) err << map << ": " << note << "\n";
  return 0;
}
#else
// Same signatures as the real handlers, so the command table needs no #ifdef of its own.
int export_map(const CommandLine&, std::ostream&, std::ostream&) { throw ToolError{NO_TILED_MAPS}; }
int import_map(const CommandLine&, std::ostream&, std::ostream&) { throw ToolError{NO_TILED_MAPS}; }
#endif

// Shared by info and check. Unlike single_input it accepts several paths, and folders among them
// are expanded later by level_entries.
LevelsRequest levels_request(const CommandLine& line) {
  if (line.inputs.empty()) throw ToolError{"no level file given", true};
  LevelsRequest request;
  request.paths = line.inputs;
  request.json = line.has("--json");
  request.text = line.has("--text");
  request.quiet = line.has("--quiet");
  return request;
}

int info(const CommandLine& line, std::ostream& out, std::ostream& err) {
  const LevelsRequest request = levels_request(line);
  // Refused here because inform_levels tests json first and would silently ignore text.
  if (request.json && request.text) throw ToolError{"info takes --json or --text, not both"};
  return inform_levels(request, out, err);
}

int check(const CommandLine& line, std::ostream& out, std::ostream& err) {
  return check_levels(levels_request(line), out, err);
}

} // namespace

// Each entry holds the name matched against the first argument, the synopsis, the options and the
// handler. An option with a second string takes a value, as -o does; one without, such as --grid,
// is a plain switch. The table is built on the first call and lives until the program ends, so the
// reference stays valid.
const std::vector<CommandSpec>& level_tool_commands() {
  static const std::vector<CommandSpec> table = {
      {"render",
       "LEVEL.mni -o OUT.png [--dir DATA] [--no-actors] [--grid]",
       {{"-o", "OUT.png"}, {"--dir", "DATA"}, {"--no-actors"}, {"--grid"}},
       render},
      {"info", "LEVEL.mni|FOLDER... [--json | --text]", {{"--json"}, {"--text"}}, info},
      {"check", "LEVEL.mni|FOLDER... [--json] [--quiet]", {{"--json"}, {"--quiet"}}, check},
      {"diff",
       "OLD.mni NEW.mni [--cells] [--png OUT.png] [--dir DATA]",
       {{"--cells"}, {"--png", "OUT.png"}, {"--dir", "DATA"}},
       run_diff},
      {"merge", "BASE.mni OURS.mni THEIRS.mni [-o OUT.mni]", {{"-o", "OUT.mni"}}, run_merge},
      {"replace",
       "LEVEL.mni --tile A=B | --masked A=B | --actor A=B [--area X,Y,W,H] -o OUT.mni",
       {{"--tile", "A=B"},
        {"--masked", "A=B"},
        {"--actor", "A=B"},
        {"--area", "X,Y,W,H"},
        {"-o", "OUT.mni"}},
       run_replace},
      {"export-tmx",
       "LEVEL.mni -o OUT.tmx|OUT.tmj [--dir DATA] [--format tmx|json]",
       {{"-o", "OUT.tmx|OUT.tmj"}, {"--dir", "DATA"}, {"--format", "tmx|json"}},
       export_map},
      {"import-tmx", "IN.tmx|IN.tmj -o LEVEL.mni", {{"-o", "LEVEL.mni"}}, import_map},
      {"export-episode",
       "DIR --episode N -o OUT/ [--dir DATA] [--format tmx|json]",
       {{"--episode", "N"}, {"-o", "OUT/"}, {"--dir", "DATA"}, {"--format", "tmx|json"}},
       run_export_episode},
      {"import-episode",
       "WORLD [--episode N] -o DIR",
       {{"--episode", "N"}, {"-o", "DIR"}},
       run_import_episode},
      {"types", "", {}, run_types},
      {"backups", "LEVEL.mni", {}, run_backups},
      {"restore", "LEVEL.mni N", {}, run_restore},
  };
  return table;
}

int run_level_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::vector<CommandSpec>& table = level_tool_commands();
  const std::string usage = usage_text(table);
  // Recognised only as the sole argument: "--version x" goes on to the command search and is
  // refused as an unknown command.
  if (args.size() == 1 && args[0] == "--version") {
    out << platform::version_line("tavix-level");
    return 0;
  }
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << usage << platform::version_line("tavix-level");
    return 0;
  }
  try {
    // Must come before the search, whose lambda reads args[0].
    if (args.empty()) throw ToolError{"no command given", true};
    const auto command = std::find_if(table.begin(), table.end(),
                                      [&](const CommandSpec& c) { return args[0] == c.name; });
    if (command == table.end()) throw ToolError{"unknown command '" + args[0] + "'", true};
    // The parsed CommandLine is a temporary that lives until the handler returns, which the
    // reference from single_input relies on. The handler's own status is passed through, so check
    // can return 1 for problems.
    return command->run(read_command_line(*command, args), out, err);
  } catch (const ToolError& error) {
    report_error(err, error.message);
    if (error.show_usage) err << usage;
    return 2;
  } catch (const std::exception& error) {
    // Whatever else the system refuses (memory, a file) still ends in one line, never an abort.
    report_error(err, error.what());
    return 2;
  }
}

} // namespace leveltools
