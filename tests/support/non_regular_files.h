#pragma once
// Things other than regular files that a user may have under a file name: made for real, so
// a test sees what the program does to them (and that it never waits on one).
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace tavix::test_support {

enum class NonRegular {
  FIFO,
  SOCKET,
  DIRECTORY,
  LINK_TO_ZERO_DEVICE,
  LINK_TO_DIRECTORY,
  DANGLING_LINK
};

struct NonRegularCase {
  const char* what;
  NonRegular kind;
};

inline const std::vector<NonRegularCase>& non_regular_cases() {
  static const std::vector<NonRegularCase> cases = {
      {"a FIFO", NonRegular::FIFO},
      {"a socket", NonRegular::SOCKET},
      {"a directory", NonRegular::DIRECTORY},
      {"a link to a zero device", NonRegular::LINK_TO_ZERO_DEVICE},
      {"a link to a directory", NonRegular::LINK_TO_DIRECTORY},
      {"a link to nothing", NonRegular::DANGLING_LINK},
  };
  return cases;
}

// Makes `kind` at `path`; a link to nothing points at `path` + ".target" beside it.
//
// The zero device a link points at is /dev/zero only for a user who cannot write to /dev.
// Run as root it is a device node of the test's own beside `path` (`path` + ".zero"): a
// program under test that wrongly replaced the link's target, as a planted fault of the
// mutation tester does, would replace that node and never the system's /dev/zero.
inline bool make_non_regular(NonRegular kind, const std::filesystem::path& path) {
  std::error_code error;
  switch (kind) {
    case NonRegular::FIFO:
      return ::mkfifo(path.c_str(), 0600) == 0;
    case NonRegular::SOCKET: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      if (path.string().size() >= sizeof address.sun_path) return false;
      std::strcpy(address.sun_path, path.c_str());
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const bool bound =
          fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      if (fd >= 0) ::close(fd);
      return bound;
    }
    case NonRegular::DIRECTORY:
      return std::filesystem::create_directory(path, error);
    case NonRegular::LINK_TO_ZERO_DEVICE: {
      std::string device = "/dev/zero";
      if (::geteuid() == 0) {
        device = path.string() + ".zero";
        if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) != 0) return false;
      }
      std::filesystem::create_symlink(device, path, error);
      return !error;
    }
    case NonRegular::LINK_TO_DIRECTORY:
      std::filesystem::create_directory(path.string() + ".dir", error);
      std::filesystem::create_symlink(path.filename().string() + ".dir", path, error);
      return !error;
    case NonRegular::DANGLING_LINK:
      std::filesystem::create_symlink(path.filename().string() + ".target", path, error);
      return !error;
  }
  return false;
}

// The entry's type and, for a link, where it points: what must stay as it was.
inline std::string describe_entry(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(path, error);
  if (error || !std::filesystem::exists(status)) return "nothing";
  if (std::filesystem::is_symlink(status))
    return "link to " + std::filesystem::read_symlink(path, error).string();
  return std::to_string(static_cast<int>(status.type()));
}

// Names in a directory, sorted.
inline std::vector<std::string> entry_names(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

} // namespace tavix::test_support
