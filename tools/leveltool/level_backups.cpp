/*
 * Lists a file's backups and puts a chosen one back. Both commands get the list from backups_of,
 * which throws when it is empty, and read contents through backup_bytes. Listing reads the current
 * file once and sums up how each backup differs from it; restoring reads the chosen backup, keeps
 * a backup of the current file and only then replaces it.
 */
#include "leveltool/level_backups.h"

#include <ctime>
#include <filesystem>

#include "leveltool/level_diff.h"
#include "leveltool/level_naming.h"
#include "leveltool/level_source.h"
#include "model/level_names.h"
#include "platform/file_backups.h"

namespace leveltools {

namespace fs = std::filesystem;

namespace {

// Larger than any level or library file.
constexpr uint64_t LARGEST_FILE = 16u << 20;

// Takes milliseconds and drops the fraction, so 1999 counts as second 1. When the time cannot be
// converted, the text stays "?".
std::string local_time(int64_t time_ms) {
  const std::time_t seconds = static_cast<std::time_t>(time_ms / 1000);
  char text[32] = "?";
  if (const std::tm* local = std::localtime(&seconds))
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local);
  return text;
}

// What differs between a backup and the file now, in one line: the level diff's counts for a
// level, the bytes for any other file (the library).
std::string change_summary(const fs::path& file, const std::vector<uint8_t>& backup,
                           const platform::FileRead& now) {
  // The order of the tests matters: a missing file has no bytes to compare, equal bytes need no
  // decoding, and only a file with a level's name may go to the level decoder.
  if (now.missing) return "the file is gone";
  if (backup == now.bytes) return "same as the file";
  if (!tavix::level_of_file_name(file.filename().u8string())) return "other bytes";
  const LevelDifferences differences =
      compare_levels(decode_level(backup), decode_level(now.bytes));
  // Two files can decode to the same level and still differ in bytes; without this line the
  // summary would be just " changed since".
  if (differences.empty()) return "same level, other bytes";
  std::string line;
  // Leaves out zero counts and puts a comma only between parts: counts of 2, 0 and 1 give two
  // parts with one comma.
  const auto add = [&](size_t count, const char* one, const char* many) {
    if (count == 0) return;
    line += (line.empty() ? "" : ", ") + plural(count, one, many);
  };
  add(differences.header.size(), "header field", "header fields");
  add(differences.cells.size(), "cell area", "cell areas");
  add(differences.actors.size(), "actor", "actors");
  return line + " changed since";
}

std::vector<platform::Backup> backups_of(const std::string& level) {
  std::vector<platform::Backup> backups = platform::list_backups(fs::u8path(level));
  if (backups.empty())
    throw ToolError{level + ": no backups (kept in " +
                    platform::backup_folder_of(fs::u8path(level)).u8string() + ")"};
  return backups;
}

// Throws rather than returning empty bytes for a backup that is gone or unreadable, so that a
// restore cannot write an empty level in its place.
std::vector<uint8_t> backup_bytes(const platform::Backup& backup) {
  const platform::FileRead read =
      platform::file_read_regular(backup.path, LARGEST_FILE, platform::Links::REFUSE);
  if (!read.failure.empty() || read.missing)
    throw ToolError{backup.path.u8string() + ": cannot be read"};
  return read.bytes;
}

} // namespace

int run_backups(const CommandLine& line, std::ostream& out, std::ostream&) {
  if (line.inputs.size() != 1) throw ToolError{"backups takes one level file", true};
  const std::string& level = line.inputs[0];
  const fs::path file = fs::u8path(level);
  // Read once, before the loop, so every backup is compared with the same state of the file.
  const platform::FileRead now = platform::file_read_regular(file, LARGEST_FILE);
  for (const platform::Backup& backup : backups_of(level))
    out << backup.number << "  " << local_time(backup.time_ms) << "  "
        << plural(backup.size, "byte", "bytes") << "  "
        << change_summary(file, backup_bytes(backup), now) << "\n";
  return 0;
}

int run_restore(const CommandLine& line, std::ostream& out, std::ostream&) {
  if (line.inputs.size() != 2)
    throw ToolError{"restore takes a level file and a backup's number", true};
  const std::string& level = line.inputs[0];
  const std::vector<platform::Backup> backups = backups_of(level);
  const std::string& number = line.inputs[1];
  // At most three digits, which keeps std::stoi within range; signs, spaces and letters are
  // refused too.
  const bool digits = !number.empty() && number.size() < 4 &&
                      number.find_first_not_of("0123456789") == std::string::npos;
  // The digit test must come first, as std::stoi throws on text such as "abc". With 5 backups, "0"
  // and "6" are both refused here, and "005" is taken as 5.
  if (!digits || std::stoi(number) < 1 || static_cast<size_t>(std::stoi(number)) > backups.size())
    throw ToolError{"no backup " + number + " of " + level + " (1 to " +
                    std::to_string(backups.size()) + ")"};
  // Numbers count from 1, so "1" picks the first backup in the list.
  const platform::Backup& chosen = backups[static_cast<size_t>(std::stoi(number) - 1)];
  // Read before anything on disk is touched: a backup that cannot be read ends the command with
  // the level as it was.
  const std::vector<uint8_t> bytes = backup_bytes(chosen);
  const fs::path file = fs::u8path(level);
  std::string reason;
  // The current content is kept first, so a restore can itself be undone; if that fails, the file
  // is not replaced.
  if (!platform::keep_backup(file, &reason))
    throw ToolError{level + ": cannot keep a backup first: " + reason};
  if (!platform::file_replace_whole(file, bytes, &reason))
    throw ToolError{level + ": cannot be written: " + reason};
  out << level << ": backup " << number << " of " << local_time(chosen.time_ms) << " restored\n";
  return 0;
}

} // namespace leveltools
