#pragma once
// The headless host: runs the editor in-process with input from a script.
#include <filesystem>
#include <functional>
#include <string>

namespace host {

struct HeadlessRun {
  std::filesystem::path data_dir;  // plays the current directory (--dir)
  std::filesystem::path start_dir; // relative files of screenshot/dump steps are relative to it
  std::string script;              // the script text, one step per line
  bool mouse = true;               // false: the driver's reset reports no mouse
};

// Exit status: 0 the program ended on its own, 3 the script ran out, 2 a bad script line
// (or a screenshot or dump that could not be written); the message goes to stderr.
int run_headless(const HeadlessRun& run);

// The same with `program` run in place of the editor, so the host can be driven by a small
// stand-in program.
int run_headless(const HeadlessRun& run, const std::function<void()>& program);

} // namespace host
