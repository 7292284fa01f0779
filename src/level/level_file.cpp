#include "level/level_file.h"

#include <algorithm>
#include <vector>

#include "app/globals.h"
#include "app/openfile.h"
#include "level/level_format.h"
#include "level/level_names.h"
#include "level/unknown_actors.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "video/level_view.h"
#include "video/text_line.h"

namespace tavix {

namespace {

// Bytes of a level file the layout can reach: header, actor words, then the map. Anything
// after it is never read, however long the file.
uint32_t level_file_span(uint16_t actor_words) { return 6 + 2 * uint32_t{actor_words} + 2 * uint32_t{MAP_CELLS}; }

void report_missing_level() {
  report_on_text_line("File Not Found - Press any key");
  PRINTTEXT();
}

// The new file is written under this name beside the old one and only then renamed over
// it, so a failed save leaves the old level as it was. "A1.mni" is written as "A1.tmp".
std::string save_temp_name(const std::string& FILENAME) {
  return FILENAME.substr(0, FILENAME.rfind('.')) + ".tmp";
}

bool write_file(const std::string& name, const std::vector<uint8_t>& bytes) {
  // A leftover of an interrupted save must not add its tail to the new file.
  if (platform::file_exists(name) && !platform::file_delete(name)) return false;
  if (!platform::file_open(name)) return false;
  const bool written = platform::file_length() == 0 && platform::file_write_block(bytes.data(), bytes.size()) &&
                       platform::file_flush();
  platform::file_close_all();
  return written;
}

} // namespace

void SELECTLEVEL() {
  LOADLEVEL(level_file_name(TAVIX.EPISODE, TAVIX.LEVEL));
  LEVELPOSITION.X = 0;
  LEVELPOSITION.Y = 0;
  DRAWLEVEL();
}

void LOADLEVEL(const std::string& FILENAME) {
  LEVELSAVED = TRUE;
  if (!open_existing_file(FILENAME)) {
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
  ACTOR = std::move(level.ACTORS);

  CHECKFORUNKNOWNACTORS();
  platform::screen_clear();
}

bool SAVELEVEL() {
  const std::vector<uint8_t> bytes = encode_level_file(LEVEL, ACTOR, LEVEL.NUMBERACTORS, LEVELDATA);
  if (bytes.empty()) return false;

  const std::string name = level_file_name(TAVIX.EPISODE, TAVIX.LEVEL);
  // Replacing a read-only level by renaming over it would go behind the user's protection.
  if (platform::file_is_read_only(name)) return false;
  const std::string temp = save_temp_name(name);
  if (!write_file(temp, bytes) || !platform::file_rename(temp, name)) {
    platform::file_delete(temp);
    return false;
  }
  // As after the old in-place save: DATASTART holds the word count just written; the list
  // keeps its deleted entries and NUMBERACTORS its length.
  LEVEL.DATASTART = static_cast<uint16_t>(bytes[4] | (bytes[5] << 8));
  LEVELSAVED = TRUE;
  return true;
}

} // namespace tavix
