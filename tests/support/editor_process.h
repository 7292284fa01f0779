#pragma once
// The real editor program as a process of its own, headless on a script in a test's folder,
// for what only another process shows: signals, a second program writing the same file.
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace tavix::test_support {

// Starts `tavix-edit --headless --script SCRIPT --dir .` in `dir`; its process id.
inline pid_t start_editor_process(const std::filesystem::path& dir, const std::string& script) {
  const std::string program = std::string(TAVIX_BINARY_DIR) + "/src/host/tavix-edit";
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(dir.c_str()) == 0)
      ::execl(program.c_str(), program.c_str(), "--headless", "--script", script.c_str(), "--dir",
              ".", nullptr);
    ::_exit(127);
  }
  return child;
}

// Waits (up to half a minute) until the file exists: the session got as far as its dump.
inline bool wait_for_file(const std::filesystem::path& path) {
  for (int i = 0; i < 30000; ++i) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

} // namespace tavix::test_support
