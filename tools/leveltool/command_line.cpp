/*
 * Sorts the words after a command into options and inputs by that command's table entry, and
 * builds the usage text from the same table. Lookups on the resulting CommandLine search the
 * options in the order given.
 */
#include "leveltool/command_line.h"

#include <algorithm>
#include <cctype>

#include "leveltool/level_source.h"

namespace leveltools {

bool CommandLine::has(const std::string& option) const {
  return std::any_of(given.begin(), given.end(),
                     [&](const auto& entry) { return entry.first == option; });
}

std::string CommandLine::value(const std::string& option) const {
  // Searched from the end, so that of a repeated option the last one counts.
  for (auto entry = given.rbegin(); entry != given.rend(); ++entry)
    if (entry->first == option) return entry->second;
  return {};
}

CommandLine read_command_line(const CommandSpec& entry, const std::vector<std::string>& args) {
  CommandLine line;
  line.command = args.at(0);
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The table is asked before the leading minus is looked at. A word starting with a minus that
    // is not in the table is refused, a lone "-" included, while an empty word becomes an input.
    const auto option = std::find_if(entry.options.begin(), entry.options.end(),
                                     [&](const OptionSpec& o) { return arg == o.name; });
    if (option != entry.options.end())
      line.given.emplace_back(arg, option->value ? option_value(args, i) : std::string());
    // A negative number ("-1") is an input, for the command to refuse as a number.
    else if (!arg.empty() && arg[0] == '-' &&
             !(arg.size() > 1 && std::isdigit(static_cast<unsigned char>(arg[1]))))
      throw ToolError{"unknown option '" + arg + "' for " + line.command};
    else
      line.inputs.push_back(arg);
  }
  return line;
}

std::string usage_text(const std::vector<CommandSpec>& commands) {
  std::string text;
  // Only the first line finds the text empty; the others get seven spaces, the width of "usage: ".
  for (const CommandSpec& command : commands)
    text += std::string(text.empty() ? "usage: " : "       ") + "tavix-level " + command.name +
            (*command.usage ? " " : "") + command.usage + "\n";
  return text;
}

} // namespace leveltools
