#include "leveltool/level_commands.h"

#include <exception>

#include "leveltool/level_check.h"
#include "leveltool/level_graphics.h"
#include "leveltool/level_info.h"
#include "leveltool/level_render.h"
#include "leveltool/level_source.h"
#include "leveltool/output_files.h"
#include "model/startup.h"
#ifdef TAVIX_TILED_MAPS
#include "leveltool/tmx_export.h"
#include "leveltool/tmx_import.h"
#endif
#include "model/actor_table.h"
#include "output/png_writer.h"
#include "platform/screen.h"

namespace leveltools {

namespace {

const char* const USAGE =
    "usage: tavix-level render LEVEL.mni -o OUT.png [--dir DATA] [--no-actors] [--grid]\n"
    "       tavix-level info LEVEL.mni [--json]\n"
    "       tavix-level check LEVEL.mni\n"
    "       tavix-level export-tmx LEVEL.mni -o OUT.tmx [--dir DATA]\n"
    "       tavix-level import-tmx IN.tmx -o LEVEL.mni\n";

struct Arguments {
  std::string command;
  std::string level;
  std::string output;
  std::string data_dir;
  bool json = false;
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
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw ToolError{arg + " needs a value"};
      return args[++i];
    };
    if (writes && arg == "-o") parsed.output = value();
    else if (reads_graphics && arg == "--dir") parsed.data_dir = value();
    else if (render && arg == "--no-actors") parsed.actors = false;
    else if (render && arg == "--grid") parsed.grid = true;
    else if (parsed.command == "info" && arg == "--json") parsed.json = true;
    else if (!arg.empty() && arg[0] == '-') throw ToolError{"unknown option '" + arg + "' for " + parsed.command};
    else if (parsed.level.empty()) parsed.level = arg;
    else throw ToolError{command == "import-tmx" ? "more than one map file given" : "more than one level file given", true};
  }
  if (parsed.level.empty()) throw ToolError{command == "import-tmx" ? "no map file given" : "no level file given", true};
  if (command == "render" && parsed.output.empty()) throw ToolError{"render needs -o OUT.png"};
  if (command == "export-tmx" && parsed.output.empty()) throw ToolError{"export-tmx needs -o OUT.tmx"};
  if (command == "import-tmx" && parsed.output.empty()) throw ToolError{"import-tmx needs -o LEVEL.mni"};
  return parsed;
}

std::filesystem::path data_dir_of(const Arguments& args) {
  std::filesystem::path data_dir = std::filesystem::u8path(args.data_dir);
  if (data_dir.empty()) data_dir = std::filesystem::u8path(args.level).parent_path();
  if (data_dir.empty()) data_dir = ".";
  return data_dir;
}

int render(const Arguments& args) {
  const LevelSource source = read_level(std::filesystem::u8path(args.level));
  load_graphics(data_dir_of(args));
  RenderOptions options;
  options.actors = args.actors;
  options.grid = args.grid;
  const Image image = render_level(source.level, options);
  const auto png = host::encode_png_indexed(image.width, image.height, image.pixels.data(),
                                            platform::DEFAULT_PALETTE.data(), int(platform::DEFAULT_PALETTE.size()));
  save_file(std::filesystem::u8path(args.output), png);
  return 0;
}

#ifdef TAVIX_TILED_MAPS
int export_map(const Arguments& args) {
  const LevelSource source = read_level(std::filesystem::u8path(args.level));
  try {
    export_tmx(source, data_dir_of(args), std::filesystem::u8path(args.output));
  } catch (const ToolError& error) {
    throw ToolError{args.level + ": " + error.message};
  }
  return 0;
}

int import_map(const Arguments& args) {
  std::vector<uint8_t> bytes;
  try {
    bytes = level_from_tmx_file(std::filesystem::u8path(args.level));
  } catch (const ToolError& error) {
    throw ToolError{args.level + ": " + error.message};
  }
  save_file(std::filesystem::u8path(args.output), bytes);
  return 0;
}
#else
int export_map(const Arguments&) { throw ToolError{"this build has no Tiled maps (it was made without tinyxml2)"}; }
int import_map(const Arguments& args) { return export_map(args); }
#endif

} // namespace

int run_level_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << USAGE;
    return 0;
  }
  try {
    const Arguments parsed = parse(args);
    if (parsed.command == "render") return render(parsed);
    if (parsed.command == "export-tmx") return export_map(parsed);
    if (parsed.command == "import-tmx") return import_map(parsed);
    const LevelSource source = read_level(std::filesystem::u8path(parsed.level));
    tavix::initialise_globals();
    tavix::READACTORS();
    if (parsed.command == "info") {
      out << (parsed.json ? level_info_json(source) : level_info_text(source));
      return 0;
    }
    const auto problems = check_level(source);
    for (const auto& problem : problems) out << parsed.level << ": " << problem << "\n";
    return problems.empty() ? 0 : 1;
  } catch (const ToolError& error) {
    err << "tavix-level: " << error.message << "\n";
    if (error.show_usage) err << USAGE;
    return 2;
  } catch (const std::exception& error) {
    // Whatever else the system refuses (memory, a file) still ends in one line, never an abort.
    err << "tavix-level: " << error.what() << "\n";
    return 2;
  }
}

} // namespace leveltools
