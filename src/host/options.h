#pragma once
// The command line of tavix-edit; the editor itself reads no options.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

constexpr int MAX_SCALE = 16;

struct Options {
  std::optional<std::filesystem::path> dir;        // --dir: plays the current directory
  int scale = 0;                                   // --scale: 0 means fit the display
  bool headless = false;                           // --headless
  std::optional<std::filesystem::path> script;     // --script (with --headless)
  bool mouse = true;                               // --no-mouse clears it
  bool help = false;                               // --help
  bool version = false;                            // --version
  bool choose_folder = false;                      // --choose-folder: ask for the game folder again
  std::optional<std::filesystem::path> level_file; // the one argument that is no option
};

struct ParsedOptions {
  Options options;
  std::optional<std::string> error; // what is wrong, for stderr
  // Whether the usage text helps after the error: not for a command line of known options
  // that only cannot go together, where the reason alone says it.
  bool show_usage = true;
};

// The arguments after the program name. "--" ends the options: every argument after it is a
// file, even one whose name begins with "-".
ParsedOptions parse_options(const std::vector<std::string>& arguments);

std::string usage_text(bool window_available);

} // namespace host
