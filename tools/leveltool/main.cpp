/*
 * Passes the program's arguments and standard streams to the tool; its result is the exit status.
 */
#include <iostream>

#include "arguments/arguments.h"
#include "leveltool/level_commands.h"

int main(int argc, char** argv) {
  return leveltools::run_level_tool(platform::program_arguments(argc, argv), std::cout, std::cerr);
}
