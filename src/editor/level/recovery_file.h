#pragma once
// The recovery copy's file: the bytes a save of the open level would write, with the game
// folder and the level's name it belongs to, kept in the user's state folder
// (<state>/recovery/<hash of folder and NAME>.recovery). Little-endian:
//   "TVXRECOV", version (16 bits), 0 (16 bits),
//   the level file's size and hash when the work began (64 bits each; size all ones: no file),
//   the time of writing (64 bits, milliseconds since 1970),
//   the folder, the name and the level bytes, each as a 32-bit length and the bytes,
//   a 64-bit content hash (platform/content_hash.h) of everything before it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavix {

constexpr uint64_t NO_BASE_FILE = ~uint64_t{0};

struct RecoveryCopy {
  std::string folder; // the game folder as an absolute path, UTF-8
  std::string name;   // the level file's plain name; empty for a new level, never saved
  uint64_t base_size = NO_BASE_FILE;
  uint64_t base_hash = 0;
  int64_t time_ms = 0;
  std::vector<uint8_t> level; // exactly what a save would write
};

std::vector<uint8_t> encode_recovery_copy(const RecoveryCopy& copy);
// Nothing when the bytes are not a whole, undamaged recovery copy of this version.
std::optional<RecoveryCopy> decode_recovery_copy(const std::vector<uint8_t>& bytes);

// The folder that holds the copies of every level.
std::filesystem::path recovery_folder();
// Where the copy of the level `name` in `folder` (absolute, UTF-8) is kept; the empty name is
// the folder's new level.
std::filesystem::path recovery_copy_path(const std::string& folder, const std::string& name);

} // namespace tavix
