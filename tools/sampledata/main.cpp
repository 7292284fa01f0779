// tavix-sampledata DIR: writes the sample game data set into DIR.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "arguments/arguments.h"
#include "sampledata/sample_data.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = platform::program_arguments(argc, argv);
  if (arguments.size() != 1) {
    std::cerr << "usage: tavix-sampledata DIR\n";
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
