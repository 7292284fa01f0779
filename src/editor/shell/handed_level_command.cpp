// A level file dropped on the window: what "L" does for a level chosen by number, with the
// file's folder as the game's folder when it lies elsewhere.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "editor/level/level_file.h"
#include "editor/shell/commands.h"
#include "editor/shell/offer_save.h"
#include "editor/video/screen_repair.h"
#include "editor/video/text_line.h"
#include "graphics/graphics_files.h"
#include "graphics/tile_store.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_names.h"
#include "platform/files.h"
#include "platform/outside.h"

namespace tavix {

namespace {

bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

// The other folder's graphics and actor table, as the start loads them.
void switch_game_folder(const std::filesystem::path& folder) {
  platform::files_set_directory(folder);
  LOADGRAPHICS();
  LOADGRAPHICSTOVRAM();
  LOADREPAIRGRAPHICS();
  READACTORS();
}

} // namespace

void open_handed_level() {
  const std::optional<platform::HandedFile> handed = platform::take_handed_file();
  if (!handed) return;
  const std::optional<LevelNumber> number = level_of_file_name(handed->name);
  if (!handed->refusal.empty() || !number) {
    const std::string why =
        handed->refusal.empty() ? handed->name + ": not a level" : handed->refusal;
    report_on_text_line(why.substr(0, TEXT_LINE_MESSAGE_COLUMNS).c_str());
    PRINTTEXT();
    return;
  }
  CLEARTEXTLINE();
  if (save_wanted() && !offer_save()) return;
  if (!same_folder(handed->folder, platform::files_directory())) switch_game_folder(handed->folder);
  TAVIX.EPISODE = number->episode;
  TAVIX.LEVEL = number->level;
  EDITMODE = TILES;
  PRINTTEXT();
  SELECTLEVEL();
}

} // namespace tavix
