#include <optional>
#include <string>

#include "editor/base/mouse_interface.h"
#include "editor/base/prompts.h"
#include "editor/shell/commands.h"
#include "editor/video/level_overview.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "editor/video/view_layout.h"
#include "model/globals.h"
#include "model/map_find.h"

namespace tavix {

namespace {

constexpr const char* NOT_A_TARGET = "Find - Not A Tile Or Actor Type   Press Any Key";
constexpr const char* NO_MATCH = "Find - No Match   Press Any Key";

void back_to_main_screen() {
  PRINTTEXT();
  CURSORPOS.X = -1; // the coordinates are shown again at the next pass
}

void tell(const char* message) {
  report_on_text_line(message);
  back_to_main_screen();
}

} // namespace

// A new target is looked for after the view's top-left cell, a further "G" after the match
// shown last; the match comes to the view's middle (as far as the map's edges let it) with
// the pointer on it.
void find_command() {
  CLEARTEXTLINE();
  const std::string reply = text_prompt("Find: ", false);
  std::optional<MapMatch> match;
  if (reply.empty()) {
    if (!active_find.target.active()) return back_to_main_screen();
    match = match_after(active_find.target, active_find.last.column, active_find.last.row);
  } else {
    const std::optional<FindTarget> target = parse_find_reply(reply, EDITMODE == ACTORS);
    if (!target) return tell(NOT_A_TARGET);
    active_find.target = *target;
    match = match_after(*target, LEVELPOSITION.X, LEVELPOSITION.Y);
  }
  if (!match) return tell(NO_MATCH);

  active_find.last = *match;
  centre_view_on({match->column, match->row});
  back_to_main_screen();
  DRAWLEVEL();
  // MOVECURSOR counts text cells from 1.
  MOVECURSOR(static_cast<int16_t>(match->row - LEVELPOSITION.Y + FIRST_VIEW_ROW + 1),
             static_cast<int16_t>(match->column - LEVELPOSITION.X + 1));
}

} // namespace tavix
