// Windows keeps the command line in UTF-16; the program works in UTF-8.
// The system's base services only, none of its windowing.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windef.h>
#include <winbase.h>
#include <shellapi.h>

#include <filesystem>

#include "arguments/arguments.h"

namespace platform {

std::vector<std::string> program_arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) // cannot happen short of memory running out: the system's own argv then
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(std::filesystem::path(wide[i]).u8string());
  ::LocalFree(wide);
  return arguments;
}

} // namespace platform
