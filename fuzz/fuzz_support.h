#pragma once
// What every fuzz target shares: one scratch directory per fuzzing process, on tmpfs when the
// machine has one, that plays the current directory; and a host that answers key waits.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace tavix::fuzzing {

// Made on the first input and removed when the process ends normally. Each input overwrites
// the files it needs, so no input pays for making and removing a directory; a crash leaves
// only this one directory behind.
class ScratchDirectory {
public:
  static const ScratchDirectory& get() {
    static const ScratchDirectory directory;
    return directory;
  }

  // Writes the file whole and makes the directory the platform's current directory again.
  void write(const std::string& name, const uint8_t* data, size_t size) const {
    platform::files_set_directory(path_);
    const int fd = ::open((path_ / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    for (size_t done = 0; done < size;) {
      const ssize_t written = ::write(fd, data + done, size - done);
      if (written <= 0) std::abort();
      done += static_cast<size_t>(written);
    }
    ::close(fd);
  }
  std::string path_of(const std::string& name) const { return (path_ / name).string(); }

  ~ScratchDirectory() {
    platform::file_close_all();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

private:
  ScratchDirectory() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK) == 0
            ? memory
            : std::filesystem::temp_directory_path();
    std::string pattern = (base / "tavix-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    platform::files_set_directory(path_);
  }

  std::filesystem::path path_;
};

// Answers every key wait, so reports that wait for a key go on.
class AnyKeyHost : public platform::Host {
public:
  void poll(platform::PollSource source) override {
    if (source == platform::PollSource::WAIT_KEY_READ && platform::keyboard_pending() == 0)
      platform::keyboard_push(' ');
  }
};

} // namespace tavix::fuzzing
