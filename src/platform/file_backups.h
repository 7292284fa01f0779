#pragma once
// The last versions of a file the program replaced, kept in the user's data folder
// (user_folders.h) under backups/<folder>/<NAME>/, never beside the file: neither the game
// nor a version control of its folder sees them. <folder> is a hash of the file's folder as
// an absolute path (its path is written beside, in "folder"), <NAME> the file's name in upper
// case, so a level is the same whatever the case of its letters.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// How many versions of one file are kept; the oldest goes when another comes.
constexpr size_t BACKUPS_KEPT = 10;

// Where the backups of the file at `file` are kept.
std::filesystem::path backup_folder_of(const std::filesystem::path& file);

struct Backup {
  int number = 0; // 1 is the newest
  std::filesystem::path path;
  int64_t time_ms = 0; // when the version was replaced, milliseconds since 1970 (UTC)
  uint64_t size = 0;
};
// The backups of the file at `file`, newest first.
std::vector<Backup> list_backups(const std::filesystem::path& file);

// Keeps what the file at `file` holds now as its newest backup, dropping the oldest beyond
// BACKUPS_KEPT. A missing or empty file has nothing to keep (true). False when the copy could
// not be written, with why in `reason`; the file itself is never touched.
bool keep_backup(const std::filesystem::path& file, std::string* reason = nullptr);

} // namespace platform
