#include "leveltool/level_commands.h"

#include "app/startup.h"
#include "leveltool/level_check.h"
#include "leveltool/level_graphics.h"
#include "leveltool/level_info.h"
#include "leveltool/level_render.h"
#include "leveltool/level_source.h"
#include "output/png_writer.h"
#include "platform/screen.h"
#include "resources/actor_table.h"

namespace leveltools {

namespace {

const char* const USAGE =
    "usage: tavix-level render LEVEL.mni -o OUT.png [--dir DATA] [--no-actors] [--grid]\n"
    "       tavix-level info LEVEL.mni [--json]\n"
    "       tavix-level check LEVEL.mni\n";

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
  if (parsed.command != "render" && parsed.command != "info" && parsed.command != "check")
    throw ToolError{"unknown command '" + parsed.command + "'", true};
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool render = parsed.command == "render";
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw ToolError{arg + " needs a value"};
      return args[++i];
    };
    if (render && arg == "-o") parsed.output = value();
    else if (render && arg == "--dir") parsed.data_dir = value();
    else if (render && arg == "--no-actors") parsed.actors = false;
    else if (render && arg == "--grid") parsed.grid = true;
    else if (parsed.command == "info" && arg == "--json") parsed.json = true;
    else if (!arg.empty() && arg[0] == '-') throw ToolError{"unknown option '" + arg + "' for " + parsed.command};
    else if (parsed.level.empty()) parsed.level = arg;
    else throw ToolError{"more than one level file given", true};
  }
  if (parsed.level.empty()) throw ToolError{"no level file given", true};
  if (parsed.command == "render" && parsed.output.empty()) throw ToolError{"render needs -o OUT.png"};
  return parsed;
}

int render(const Arguments& args) {
  const LevelSource source = read_level(std::filesystem::u8path(args.level));
  std::filesystem::path data_dir = std::filesystem::u8path(args.data_dir);
  if (data_dir.empty()) data_dir = source.path.parent_path();
  if (data_dir.empty()) data_dir = ".";
  load_graphics(data_dir);
  RenderOptions options;
  options.actors = args.actors;
  options.grid = args.grid;
  const Image image = render_level(source.level, options);
  const auto png = host::encode_png_indexed(image.width, image.height, image.pixels.data(),
                                            platform::DEFAULT_PALETTE.data(), int(platform::DEFAULT_PALETTE.size()));
  if (!host::write_file_replacing(std::filesystem::u8path(args.output), png)) throw ToolError{"cannot write " + args.output};
  return 0;
}

} // namespace

int run_level_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << USAGE;
    return 0;
  }
  try {
    const Arguments parsed = parse(args);
    if (parsed.command == "render") return render(parsed);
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
  }
}

} // namespace leveltools
