#include "editor/level/level_file.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/base/message_line.h"
#include "editor/level/disk_watch.h"
#include "editor/level/recovery_copy.h"
#include "editor/level/unknown_actors.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "graphics/openfile.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "model/level_format.h"
#include "model/level_names.h"
#include "platform/file_backups.h"
#include "platform/file_lookup.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace tavix {

namespace {

void report_missing_level() {
  report_on_text_line("File Not Found - Press any key");
  PRINTTEXT();
}

} // namespace

void SELECTLEVEL() {
  LOADLEVEL(level_file_name(TAVIX.EPISODE, TAVIX.LEVEL));
  offer_recovery();
  LEVELPOSITION.X = 0;
  LEVELPOSITION.Y = 0;
  DRAWLEVEL();
}

// A missing file leaves the level in memory as the saved state (LEVELSAVED TRUE, as for a
// load), under the name that was asked for; its history stays, being of that level.
void LOADLEVEL(const std::string& FILENAME) {
  note_on_disk(level_on_disk, FILENAME);
  if (!open_existing_file(FILENAME)) {
    mark_level_saved();
    report_missing_level();
    return;
  }

  platform::file_seek(4);
  const uint16_t actor_words = platform::file_read_word();
  std::vector<uint8_t> bytes(std::min(platform::file_length(), level_file_span(actor_words)));
  platform::file_seek(0);
  platform::file_read_block(bytes.data(), bytes.size());
  platform::file_close_all();
  use_level_bytes(bytes);
  mark_level_saved();
}

void use_level_bytes(const std::vector<uint8_t>& bytes) {
  LevelFile level = decode_level_file(bytes.data(), bytes.size());
  LEVEL = level.header;
  LEVELDATA = level.map;
  ACTOR = std::move(level.actors);
  level_history.clear(); // the steps were made on another level

  CHECKFORUNKNOWNACTORS();
  platform::screen_clear();
}

bool SAVELEVEL() {
  const std::vector<uint8_t> bytes = encode_level_file(LEVEL, ACTOR, LEVEL.NUMBERACTORS, LEVELDATA);
  if (bytes.empty()) return false;

  // A failed save leaves the old level as it was (the platform writes a temporary file and
  // renames it over the level); a read-only level is refused. The level found in any letter
  // case is replaced under its own name, never joined by a second one.
  const std::string name = level_file_name(TAVIX.EPISODE, TAVIX.LEVEL);
  if (!platform::file_name_is_plain(name)) return false;
  const std::filesystem::path path = platform::files_directory() / name;
  std::string reason;
  // The version it replaces is kept in the user's data folder; a backup that cannot be
  // written is told, but never stands in the way of the save itself.
  const platform::FoundName found = platform::find_name(platform::files_directory(), name);
  if (found.found() && !platform::keep_backup(platform::files_directory() / found.name, &reason))
    print_message_line("cannot keep a backup of " + path.u8string() + ": " + reason);
  if (!platform::file_replace_named(name, bytes, &reason)) {
    // The screen says only that the save failed; why, which the user may mend, goes to stderr.
    print_message_line("cannot save " + path.u8string() + ": " + reason);
    return false;
  }
  // As after the old in-place save: DATASTART holds the word count just written; the list
  // keeps its deleted entries and NUMBERACTORS its length.
  LEVEL.DATASTART = static_cast<uint16_t>(bytes[4] | (bytes[5] << 8));
  saved_level_bytes = bytes;
  LEVELSAVED = TRUE;
  note_on_disk(level_on_disk, name);
  drop_recovery_copy();
  return true;
}

} // namespace tavix
