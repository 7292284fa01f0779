#pragma once
// A private directory that plays the current directory for one fuzz input, and a host that
// answers key waits.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace tavix::fuzzing {

// Created for one input and removed with everything in it afterwards: libFuzzer may end the
// process without running exit handlers, so nothing may outlive the input.
class ScratchDirectory {
public:
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavix-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    platform::files_set_directory(path_);
  }
  ~ScratchDirectory() {
    platform::file_close_all();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  void write(const std::string& name, const uint8_t* data, size_t size) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

private:
  std::filesystem::path path_;
};

// Answers every key wait, so reports that wait for a key go on.
class AnyKeyHost : public platform::Host {
public:
  void poll(platform::PollSource source) override {
    if (source == platform::PollSource::WaitKeyRead && platform::keyboard_pending() == 0) platform::keyboard_push(' ');
  }
};

} // namespace tavix::fuzzing
