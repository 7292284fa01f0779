#pragma once
// The level tool's command line read by one table: each command, the usage line --help shows
// for it and the options it takes. Adding a command or an option is one entry there
// (level_commands.cpp); the words are sorted into inputs, values and switches here, and each
// command checks what it needs of them.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace leveltools {

// One option: its name and, for an option with a value, what --help calls the value.
struct OptionSpec {
  const char* name;
  const char* value = nullptr; // nullptr: a switch
};

// A command line as its command's options read it.
struct CommandLine {
  std::string command;
  std::vector<std::string> inputs; // the words that are no option, in order
  std::vector<std::pair<std::string, std::string>>
      given; // each option given, in order ("" for a switch)

  bool has(const std::string& option) const;
  // The option's value, the last one given; "" when it was not given.
  std::string value(const std::string& option) const;
};

struct CommandSpec {
  const char* name;
  const char* usage; // what follows the command's name on its --help line
  std::vector<OptionSpec> options;
  int (*run)(const CommandLine& line, std::ostream& out, std::ostream& err);
};

// args[0] is the command, which `entry` describes. Throws ToolError for an option the command
// does not take or a value missing.
CommandLine read_command_line(const CommandSpec& entry, const std::vector<std::string>& args);

// "usage: tavix-level NAME USAGE" for the first command, then one aligned line for each other.
std::string usage_text(const std::vector<CommandSpec>& commands);

} // namespace leveltools
