// tavix-sampledata DIR: writes the sample game data set into DIR.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "arguments/arguments.h"
#include "arguments/program_version.h"
#include "sampledata/sample_data.h"

// Takes one argument, the target folder, and hands it to write_sample_data; --version and --help
// are answered before that, without writing. The exit code is 0 on success, 2 for a wrong command
// line and 1 when the generator throws, with the exception's text on stderr.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments = platform::program_arguments(argc, argv);
  const std::string usage = "usage: tavix-sampledata DIR\n  writes a sample data set into DIR\n";
  if (arguments.size() == 1 && arguments[0] == "--version") {
    std::cout << platform::version_line("tavix-sampledata");
    return 0;
  }
  if (arguments.size() == 1 && arguments[0] == "--help") {
    std::cout << platform::version_line("tavix-sampledata") << usage;
    return 0;
  }
  // An option it does not know is never taken for the folder's name.
  if (arguments.size() != 1 || arguments[0].empty() || arguments[0][0] == '-') {
    // A wrong number of arguments or an empty one gets the usage text alone.
    if (arguments.size() == 1 && !arguments[0].empty())
      std::cerr << "tavix-sampledata: unknown option " << arguments[0] << "\n";
    std::cerr << usage;
    return 2;
  }
  try {
    sampledata::write_sample_data(std::filesystem::u8path(arguments[0]));
  } catch (const std::exception& failure) {
    std::cerr << "tavix-sampledata: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
