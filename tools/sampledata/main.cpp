// tavix-sampledata DIR: writes the sample game data set into DIR.
#include <exception>
#include <iostream>

#include "sampledata/sample_data.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tavix-sampledata DIR\n";
    return 2;
  }
  try {
    sampledata::write_sample_data(argv[1]);
  } catch (const std::exception& failure) {
    std::cerr << "tavix-sampledata: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
