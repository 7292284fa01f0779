#include <iostream>

#include "leveltool/level_commands.h"

int main(int argc, char** argv) {
  return leveltools::run_level_tool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
