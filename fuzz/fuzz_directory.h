#pragma once
// A private directory that plays the current directory for one fuzzing run, removed at exit.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace tavix::fuzzing {

inline const std::filesystem::path& FuzzDirectory() {
  static const std::filesystem::path directory = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavix-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(FuzzDirectory(), ignored);
    });
    return std::filesystem::path(pattern);
  }();
  return directory;
}

inline void WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size) {
  std::ofstream out(FuzzDirectory() / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Answers every key wait, so reports that wait for a key go on.
class AnyKeyHost : public platform::Host {
public:
  void poll(platform::PollSource source) override {
    if (source == platform::PollSource::WaitKeyRead && platform::keyboard_pending() == 0) platform::keyboard_push(' ');
  }
};

} // namespace tavix::fuzzing
