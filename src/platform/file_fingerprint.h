#pragma once
// What a file holds, told by its size and a hash of its bytes rather than by its time, which
// a copy or a checkout may keep and a clock may get wrong.
#include <cstdint>
#include <filesystem>

namespace platform {

struct FileFingerprint {
  bool exists = false;
  uint64_t size = 0;
  uint64_t hash = 0;
  bool operator==(const FileFingerprint& other) const {
    return exists == other.exists && size == other.size && hash == other.hash;
  }
  bool operator!=(const FileFingerprint& other) const { return !(*this == other); }
};

// The fingerprint of the regular file at `path` (a link followed); one that cannot be read
// counts as missing.
FileFingerprint file_fingerprint(const std::filesystem::path& path);

} // namespace platform
