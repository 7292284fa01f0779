/*
 * Copies a file's current contents into a folder of its own under the user's data folder, and
 * lists such copies. The folder follows from the file's directory and name, and a copy's age from
 * its own name, so there is no index to keep in step. keep_backup lists the copies to choose a
 * later time, writes the new one, then lists again to drop the oldest. A caller must run it before
 * overwriting the file, since it stores what is there at that moment.
 */
#include "platform/file_backups.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "platform/content_hash.h"
#include "platform/files.h"
#include "platform/user_folders.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr const char* BACKUP_ENDING = ".bak";
// Present-day times have 13 digits; sixteen leave room and still fit an int64_t.
constexpr size_t TIME_DIGITS = 16;
// A level or library file is well below this; more is not a file of the game.
constexpr uint64_t LARGEST_KEPT = 16u << 20;

std::string upper_ascii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

fs::path absolute_folder(const fs::path& file) {
  std::error_code error;
  // Links and dots are resolved so that different spellings of one folder give the same hash.
  const fs::path folder = fs::weakly_canonical(fs::absolute(file, error).parent_path(), error);
  return error ? fs::absolute(file).parent_path().lexically_normal() : folder;
}

std::string u8(const fs::path& path) {
  const auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

fs::path folder_digest_dir(const fs::path& file) {
  const std::string folder = u8(absolute_folder(file));
  return user_data_folder() / "backups" /
         hash_text(content_hash(reinterpret_cast<const uint8_t*>(folder.data()), folder.size()));
}

// A backup's name is its time, zero-padded so that names sort as times do.
bool backup_time(const std::string& name, int64_t& time_ms) {
  const size_t ending = std::char_traits<char>::length(BACKUP_ENDING);
  if (name.size() != TIME_DIGITS + ending || name.compare(TIME_DIGITS, ending, BACKUP_ENDING) != 0)
    return false;
  time_ms = 0;
  for (size_t i = 0; i < TIME_DIGITS; ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
    time_ms = time_ms * 10 + (name[i] - '0');
  }
  return true;
}

std::string backup_name(int64_t time_ms) {
  std::string digits = std::to_string(time_ms);
  // 1700000000000 becomes 0001700000000000.bak; the min keeps the unsigned subtraction from
  // wrapping on longer numbers.
  return std::string(TIME_DIGITS - std::min(TIME_DIGITS, digits.size()), '0') + digits +
         BACKUP_ENDING;
}

int64_t now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::vector<uint8_t> text_bytes(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

fs::path backup_folder_of(const fs::path& file) {
  return folder_digest_dir(file) / fs::u8path(upper_ascii(u8(file.filename())));
}

std::vector<Backup> list_backups(const fs::path& file) {
  std::vector<Backup> backups;
  std::error_code error;
  // A folder that does not exist yet sets the error and yields no entries, so the list is empty.
  for (const fs::directory_entry& entry : fs::directory_iterator(backup_folder_of(file), error)) {
    Backup backup;
    if (!backup_time(u8(entry.path().filename()), backup.time_ms) || !entry.is_regular_file(error))
      continue;
    backup.path = entry.path();
    backup.size = entry.file_size(error);
    backups.push_back(backup);
  }
  std::sort(backups.begin(), backups.end(),
            [](const Backup& a, const Backup& b) { return a.time_ms > b.time_ms; });
  // Numbers are given after sorting, so a backup's number grows by one whenever a newer one is
  // kept.
  for (size_t i = 0; i < backups.size(); ++i) backups[i].number = static_cast<int>(i + 1);
  return backups;
}

bool keep_backup(const fs::path& file, std::string* reason) {
  const FileRead current = file_read_regular(file, LARGEST_KEPT);
  if (current.missing || (current.failure.empty() && current.bytes.empty())) return true;
  // The read stops at LARGEST_KEPT bytes, so a greater size means the bytes are only part of the
  // file and must not be stored as a backup.
  if (!current.failure.empty() || current.size > LARGEST_KEPT) {
    if (reason)
      *reason = current.failure.empty() ? "the file is too large to keep" : current.failure;
    return false;
  }
  const fs::path folder = backup_folder_of(file);
  std::error_code error;
  fs::create_directories(folder, error);
  // Which game folder the hash stands for, for a person looking through the backups.
  const fs::path folder_note = folder.parent_path() / "folder";
  if (!fs::exists(folder_note, error))
    file_replace_whole(folder_note, text_bytes(u8(absolute_folder(file)) + "\n"), nullptr,
                       Links::REFUSE);

  std::vector<Backup> backups = list_backups(file);
  int64_t time_ms = now_ms();
  // Two saves within one millisecond (or a clock set back) still keep both, in order.
  if (!backups.empty() && time_ms <= backups.front().time_ms) time_ms = backups.front().time_ms + 1;
  // A failed write returns before the pruning below, so the older backups all stay.
  if (!file_replace_whole(folder / backup_name(time_ms), current.bytes, reason, Links::REFUSE))
    return false;
  backups = list_backups(file);
  // The list is newest first: with eleven backups only index 10, the oldest, is removed.
  for (size_t i = BACKUPS_KEPT; i < backups.size(); ++i) fs::remove(backups[i].path, error);
  return true;
}

} // namespace platform
