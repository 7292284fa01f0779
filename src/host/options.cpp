/*
 * Turns the argument list into one ParsedOptions in a single pass from left to right, then checks
 * the combinations that only the whole line can show. The first thing found wrong ends the parse:
 * the fail helpers store a message in the shared result and return a copy of it, so a caller must
 * look at the error before it uses the options. Only the --dir path is checked against the disk
 * here; script and level file paths are taken as written.
 */
#include "host/options.h"

#include <cctype>

#include "arguments/program_version.h"

namespace host {
namespace {

std::optional<int> parse_scale(const std::string& text) {
  // At most two characters, so stoi below cannot overflow: "100" is refused here, "99" by the
  // range check, and "07" gives 7.
  if (text.empty() || text.size() > 2) return std::nullopt;
  // Digits only, because stoi itself would accept a sign, leading blanks or trailing text such as
  // "5x".
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  const int value = std::stoi(text);
  if (value < 1 || value > MAX_SCALE) return std::nullopt;
  return value;
}

} // namespace

ParsedOptions parse_options(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  const auto fail = [&](const std::string& message) {
    parsed.error = message;
    return parsed;
  };
  const auto fail_alone = [&](const std::string& message) {
    // Cleared before fail runs, since fail returns a copy of the result and a later change would
    // miss it.
    parsed.show_usage = false;
    return fail(message);
  };
  bool options_ended = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Only the first "--" is swallowed; a second one is taken as a level file of that name.
    if (!options_ended && option == "--") {
      options_ended = true;
      continue;
    }
    if (options_ended) {
      // A repeated --dir, --scale or --script replaces the earlier value, but a second level file
      // is refused on either side of "--".
      if (options.level_file)
        return fail_alone("more than one level file: " + options.level_file->u8string() + " and " +
                          option);
      options.level_file = std::filesystem::u8path(option);
      continue;
    }
    const bool takes_value = option == "--dir" || option == "--scale" || option == "--script";
    // Checked before the branches below step i onto the value, which keeps that index in range.
    // The value is taken whatever it looks like: "--script --headless" makes "--headless" the
    // script's name, and the check after the loop then fails.
    if (takes_value && i + 1 == arguments.size()) return fail(option + " needs a value");
    if (option == "--dir") {
      options.dir = std::filesystem::u8path(arguments[++i]);
      // With an error code these queries do not throw; a path that cannot be examined counts as
      // missing.
      std::error_code error;
      if (!std::filesystem::exists(*options.dir, error))
        return fail_alone("--dir " + options.dir->u8string() + ": no such folder");
      if (!std::filesystem::is_directory(*options.dir, error))
        return fail_alone("--dir " + options.dir->u8string() + ": not a directory");
    } else if (option == "--scale") {
      // The step moves i to the value, so the message below quotes the value and not "--scale".
      const std::optional<int> scale = parse_scale(arguments[++i]);
      if (!scale)
        return fail("--scale " + arguments[i] + ": expected a whole number from 1 to " +
                    std::to_string(MAX_SCALE));
      options.scale = *scale;
    } else if (option == "--script") {
      options.script = std::filesystem::u8path(arguments[++i]);
    } else if (option == "--headless") {
      options.headless = true;
    } else if (option == "--no-mouse") {
      options.mouse = false;
    } else if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else if (option == "--choose-folder") {
      options.choose_folder = true;
    } else if (option.empty() || option[0] == '-') { // never a file's name
      // An empty argument and a lone "-" end here too.
      return fail("unknown option " + option);
    } else if (options.level_file) {
      return fail_alone("more than one level file: " + options.level_file->u8string() + " and " +
                        option);
    } else {
      options.level_file = std::filesystem::u8path(option);
    }
  }
  // These checks wait for the end of the loop so that the order of the options does not matter.
  if (options.headless && !options.script) return fail("--headless needs --script FILE");
  if (options.script && !options.headless) return fail("--script needs --headless");
  if (options.choose_folder && (options.dir || options.level_file))
    return fail_alone("--choose-folder asks for the folder: give it without --dir or a level file");
  return parsed;
}

std::string usage_text(bool window_available) {
  std::string text =
      platform::version_line("tavix-edit") +
      "usage: tavix-edit [--dir DIR] [--scale N] [--headless --script FILE] [--no-mouse]\n"
      "                  [--choose-folder] [--help] [--version] [--] [LEVEL-FILE]\n"
      "  LEVEL-FILE              a level to open (A1-A11, bonus1-2; B1-B10, bonus3-4; C1-C10,\n"
      "                          bonus5-6; .mni, any letter case); its folder is the game's "
      "folder\n"
      "  --dir DIR               the directory with the game's data files (default: here)\n"
      "  --scale N               window scale factor 1-16 (default: the largest that fits)\n"
      "  --headless --script FILE  no window: input comes from the script FILE\n"
      "  --no-mouse              the mouse driver reports that no mouse is present\n"
      "  --choose-folder         ask for the game's folder again, whatever was chosen before\n"
      "  --help                  show this list\n"
      "  --version               show the version\n"
      "  --                      ends the options: a LEVEL-FILE may begin with -\n"
      "exit status: 0 the editor ended on its own (quit, a missing resource file, no mouse);\n"
      "  2 a bad option or script line, a level file that cannot be opened, or no window to\n"
      "  open (no display, or no game folder and no window to ask in); 3 the script ran out\n";
  // Added at the end; the list above still names the window options.
  if (!window_available) text += "this build has no window: only --headless is supported\n";
  return text;
}

} // namespace host
