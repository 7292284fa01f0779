#include <iostream>

#include "sampledata/sample_data.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tavix-sampledata DIR\n";
    return 2;
  }
  sampledata::write_sample_data(argv[1]);
  return 0;
}
