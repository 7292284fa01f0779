#include "editor/level/level_file.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "editor/level/unknown_actors.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "graphics/openfile.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "model/level_format.h"
#include "model/level_names.h"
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
  LEVELPOSITION.X = 0;
  LEVELPOSITION.Y = 0;
  DRAWLEVEL();
}

// A missing file leaves the level in memory as the saved state (LEVELSAVED TRUE, as for a
// load), under the name that was asked for; its history stays, being of that level.
void LOADLEVEL(const std::string& FILENAME) {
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

  LevelFile level = decode_level_file(bytes.data(), bytes.size());
  LEVEL = level.header;
  LEVELDATA = level.map;
  ACTOR = std::move(level.actors);
  level_history.clear(); // the steps were made on another level
  mark_level_saved();

  CHECKFORUNKNOWNACTORS();
  platform::screen_clear();
}

bool SAVELEVEL() {
  const std::vector<uint8_t> bytes = encode_level_file(LEVEL, ACTOR, LEVEL.NUMBERACTORS, LEVELDATA);
  if (bytes.empty()) return false;

  // A failed save leaves the old level as it was (the platform writes a temporary file and
  // renames it over the level); a read-only level is refused.
  const std::string name = level_file_name(TAVIX.EPISODE, TAVIX.LEVEL);
  if (!platform::file_name_is_plain(name)) return false;
  const std::filesystem::path path = platform::files_directory() / name;
  std::string reason;
  if (!platform::file_replace_whole(path, bytes, &reason)) {
    // The screen says only that the save failed; why, which the user may mend, goes to stderr.
    std::cerr << "tavix-edit: cannot save " << path.u8string() << ": " << reason << "\n";
    return false;
  }
  // As after the old in-place save: DATASTART holds the word count just written; the list
  // keeps its deleted entries and NUMBERACTORS its length.
  LEVEL.DATASTART = static_cast<uint16_t>(bytes[4] | (bytes[5] << 8));
  saved_level_bytes = bytes;
  LEVELSAVED = TRUE;
  return true;
}

} // namespace tavix
