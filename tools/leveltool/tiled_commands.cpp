#include "leveltool/tiled_commands.h"

#include <filesystem>

#include "leveltool/level_source.h"
#include "model/actor_names.h"
#include "model/level_names.h"
#ifdef TAVIX_TILED_MAPS
#include "leveltool/episode_maps.h"
#include "leveltool/tmx_export.h"
#endif

namespace leveltools {

namespace {

struct TiledArguments {
  std::string input;
  std::string output;
  std::string format;
  std::string data_dir;
  int episode = 0;
};

int episode_number(const std::string& text) {
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '0' + tavix::EPISODES) return text[0] - '0';
  throw ToolError{"--episode needs 1, 2 or 3, not '" + text + "'"};
}

TiledArguments parse(const std::vector<std::string>& args) {
  const std::string& command = args[0];
  TiledArguments parsed;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (command == "types") throw ToolError{"types takes no arguments", true};
    if (arg == "-o") parsed.output = option_value(args, i);
    else if (arg == "--episode") parsed.episode = episode_number(option_value(args, i));
    else if (command == "export-episode" && arg == "--format") parsed.format = option_value(args, i);
    else if (command == "export-episode" && arg == "--dir") parsed.data_dir = option_value(args, i);
    else if (!arg.empty() && arg[0] == '-') throw ToolError{"unknown option '" + arg + "' for " + command};
    else if (parsed.input.empty()) parsed.input = arg;
    else throw ToolError{"more than one " + std::string(command == "export-episode" ? "directory" : "world") + " given", true};
  }
  if (command == "export-episode") {
    if (parsed.input.empty()) throw ToolError{"no level directory given", true};
    if (parsed.episode == 0) throw ToolError{"export-episode needs --episode N"};
    if (parsed.output.empty()) throw ToolError{"export-episode needs -o OUT/"};
  } else if (command == "import-episode") {
    if (parsed.input.empty()) throw ToolError{"no world file given", true};
    if (parsed.output.empty()) throw ToolError{"import-episode needs -o DIR"};
  }
  return parsed;
}

} // namespace

bool is_tiled_command(const std::string& command) {
  return command == "export-episode" || command == "import-episode" || command == "types";
}

int run_tiled_command(const std::vector<std::string>& args, std::ostream& out) {
  const TiledArguments parsed = parse(args);
  if (args[0] == "types") {
    out << tavix::actor_names_text();
    return 0;
  }
#ifdef TAVIX_TILED_MAPS
  const auto input = std::filesystem::u8path(parsed.input);
  const auto output = std::filesystem::u8path(parsed.output);
  if (args[0] == "export-episode") // without --format TMX: the empty path has no ending that says JSON
    export_episode(input, parsed.data_dir.empty() ? input : std::filesystem::u8path(parsed.data_dir), parsed.episode,
                   output, map_format(parsed.format, {}), out);
  else
    import_episode(input, parsed.episode, output, out);
  return 0;
#else
  throw ToolError{NO_TILED_MAPS};
#endif
}

} // namespace leveltools
