#pragma once
// A real full disk: a tmpfs of a few hundred kilobytes mounted for the test's life, then
// filled up to a given free space. Mounting needs root (and a system that lets it mount).
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tavix::test_support {

class SmallDisk {
public:
  SmallDisk(const std::filesystem::path& where, size_t kilobytes) : where_(where) {
    std::filesystem::create_directories(where);
    const std::string size = "size=" + std::to_string(kilobytes) + "k";
    mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, size.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount(where_.c_str());
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  uint64_t free_bytes() const {
    struct statvfs disk {};
    return ::statvfs(where_.c_str(), &disk) == 0 ? uint64_t{disk.f_bavail} * disk.f_frsize : 0;
  }
  // A file that takes all but `free` bytes of what is free now.
  bool fill_leaving(uint64_t free) const {
    const uint64_t now = free_bytes();
    if (now < free) return false;
    std::ofstream filler(where_ / "filler", std::ios::binary);
    const std::vector<char> bytes(now - free, 'F');
    filler.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    filler.close();
    return filler.good() && free_bytes() == free;
  }

private:
  std::filesystem::path where_;
  bool mounted_ = false;
};

} // namespace tavix::test_support
