#include "editor/level/recovery_copy.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "editor/base/message_line.h"
#include "editor/base/prompts.h"
#include "editor/base/upper_case.h"
#include "editor/level/level_file.h"
#include "editor/level/recovery_file.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "model/level_names.h"
#include "platform/content_hash.h"
#include "platform/file_lookup.h"
#include "platform/files.h"

namespace tavix {

namespace fs = std::filesystem;

namespace {

std::string u8(const fs::path& path) {
  const auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string game_folder() {
  std::error_code error;
  const fs::path folder =
      fs::weakly_canonical(fs::absolute(platform::files_directory(), error), error);
  return u8(error ? fs::absolute(platform::files_directory()) : folder);
}

// A new level (number 0) has no file yet: its copy is kept under the empty name, one per game
// folder.
std::string level_name() {
  return TAVIX.LEVEL > 0 ? level_file_name(TAVIX.EPISODE, TAVIX.LEVEL) : std::string();
}

int64_t wall_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void remove_copy(const std::string& path) {
  std::error_code ignored;
  if (!path.empty()) fs::remove(fs::u8path(path), ignored);
}

void set_aside(const fs::path& path, const char* why) {
  fs::path aside = path;
  aside += ".set-aside";
  std::error_code error;
  fs::rename(path, aside, error);
  print_message_line("a recovery copy " + std::string(why) +
                     " was set aside, never opened: " + u8(aside));
}

// The level file's bytes as they are now; `exists` false when there is none.
std::vector<uint8_t> file_bytes(const std::string& name, bool& exists) {
  const platform::FoundName found = platform::find_name(platform::files_directory(), name);
  exists = false;
  if (!found.found()) return {};
  const platform::FileRead read =
      platform::file_read_regular(platform::files_directory() / found.name, 1u << 20);
  exists = read.failure.empty() && !read.missing;
  return read.bytes;
}

// The copy kept for `name` in `folder`, when there is a whole one of them; a damaged or
// foreign one is set aside.
std::optional<RecoveryCopy> read_copy(const fs::path& path, const std::string& folder,
                                      const std::string& name) {
  const platform::FileRead read =
      platform::file_read_regular(path, 4u << 20, platform::Links::REFUSE);
  if (read.missing) return std::nullopt;
  std::optional<RecoveryCopy> copy = decode_recovery_copy(read.bytes);
  if (!read.failure.empty() || !copy) {
    set_aside(path, "that is damaged");
    return std::nullopt;
  }
  if (copy->folder != folder || upper_case(copy->name) != upper_case(name)) {
    set_aside(path, "of another folder or level");
    return std::nullopt;
  }
  return copy;
}

// Asks `question` on the text line; "y" opens the copy as unsaved work, anything else
// removes it.
void ask_to_recover(const char* question, const fs::path& path, const RecoveryCopy& copy) {
  CLEARTEXTLINE();
  if (yes_reply(text_prompt(question, false))) {
    use_level_bytes(copy.level);
    LEVELSAVED = FALSE;
    recovery_keeping.key = u8(path);
    recovery_keeping.kept_hash = platform::content_hash(open_level_bytes());
    recovery_keeping.on_disk = true;
  } else {
    remove_copy(u8(path));
  }
  PRINTTEXT();
}

} // namespace

bool recovery_copy_wanted() { return LEVELSAVED == FALSE; }

bool recovery_copy_due() { return recovery_copy_wanted() || recovery_keeping.on_disk; }

void keep_recovery_copy(unsigned long long now_ms) {
  if (!recovery_copy_due()) return;
  if (recovery_keeping.looked && now_ms - recovery_keeping.looked_ms < RECOVERY_INTERVAL_MS) return;
  recovery_keeping.looked = true;
  recovery_keeping.looked_ms = now_ms;
  write_recovery_copy_now();
}

void write_recovery_copy_now() {
  if (!recovery_copy_wanted()) {
    // Back to the saved state (an undo, say): nothing is left to recover.
    if (recovery_keeping.on_disk) remove_copy(recovery_keeping.key);
    recovery_keeping.on_disk = false;
    // What is kept now is the saved state: the same changes made again need their copy again.
    recovery_keeping.kept_hash = platform::content_hash(open_level_bytes());
    return;
  }
  RecoveryCopy copy;
  copy.level = open_level_bytes();
  if (copy.level.empty()) return; // more actors than a level file holds: a save would fail too
  copy.folder = game_folder();
  copy.name = level_name();
  const std::string path = u8(recovery_copy_path(copy.folder, copy.name));
  const uint64_t hash = platform::content_hash(copy.level);
  if (path == recovery_keeping.key && hash == recovery_keeping.kept_hash) return;
  if (!copy.name.empty() && platform::names_match(level_on_disk.name, copy.name) &&
      level_on_disk.exists) {
    copy.base_size = level_on_disk.size;
    copy.base_hash = level_on_disk.hash;
  }
  copy.time_ms = wall_ms();
  std::error_code error;
  fs::create_directories(fs::u8path(path).parent_path(), error);
  std::string reason;
  if (!platform::file_replace_whole(fs::u8path(path), encode_recovery_copy(copy), &reason,
                                    platform::Links::REFUSE)) {
    print_message_line("cannot keep a recovery copy in " + path + ": " + reason);
    return;
  }
  // The work moved to another level (a save as that failed): the old copy is not its copy.
  if (recovery_keeping.key != path) remove_copy(recovery_keeping.key);
  recovery_keeping.key = path;
  recovery_keeping.kept_hash = hash;
  recovery_keeping.on_disk = true;
}

void drop_recovery_copy() {
  remove_copy(recovery_keeping.key);
  const std::string path = u8(recovery_copy_path(game_folder(), level_name()));
  remove_copy(path);
  recovery_keeping.key = path;
  recovery_keeping.kept_hash = platform::content_hash(open_level_bytes());
  recovery_keeping.on_disk = false;
}

void offer_recovery() {
  if (TAVIX.LEVEL == 0) return;
  const std::string folder = game_folder();
  const std::string name = level_name();
  const fs::path path = recovery_copy_path(folder, name);
  const std::optional<RecoveryCopy> copy = read_copy(path, folder, name);
  if (!copy) return;

  bool exists = false;
  const std::vector<uint8_t> on_disk = file_bytes(name, exists);
  if (exists && on_disk == copy->level) return remove_copy(u8(path)); // nothing left to recover
  // The file was saved (here or elsewhere) after the copy's work began.
  const bool older = exists && (copy->base_size != on_disk.size() ||
                                copy->base_hash != platform::content_hash(on_disk));
  ask_to_recover(
      older ? "Recover Unsaved Changes - Older Than File Y/N" : "Recover Unsaved Changes Y/N", path,
      *copy);
}

void offer_new_level_recovery() {
  // Unsaved work of the opened level (just recovered) comes first; the new level's copy waits.
  if (LEVELSAVED == FALSE) return;
  const std::string folder = game_folder();
  const fs::path path = recovery_copy_path(folder, "");
  const std::optional<RecoveryCopy> copy = read_copy(path, folder, "");
  if (!copy) return;
  ask_to_recover("Recover Unsaved New Level Y/N", path, *copy);
  if (LEVELSAVED != FALSE) return;
  // Unsaved and nameless, as after "N" and a change: a save goes through save as, and
  // nothing is the saved state to come back to.
  TAVIX.LEVEL = 0;
  saved_level_bytes.clear();
  LEVELPOSITION.X = 0;
  LEVELPOSITION.Y = 0;
  DRAWLEVEL();
}

} // namespace tavix
