#include "editor/editing/actor_move.h"

#include <string>

#include "editor/base/button_release.h"
#include "editor/base/mouse_interface.h"
#include "editor/editing/actor_placement.h"
#include "editor/editing/brush_outline.h"
#include "editor/editing/selection_drag.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "model/actor_names.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace tavix {

namespace {

const std::string ESC = "\x1b";

// "purple fountain #3" as the text line words things: "Purple Fountain #3".
std::string title_case(std::string name) {
  bool word_start = true;
  for (char& c : name) {
    if (word_start && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    word_start = c == ' ' || c == '(' || c == '/';
  }
  return name;
}

std::string actor_title(int16_t type) {
  const std::string name = actor_type_name(type);
  return name.empty() ? "Actor " + std::to_string(type) : title_case(name);
}

// Waits for the click; true with its pointer position for a left click inside the map.
bool click_inside_map(int16_t& x, int16_t& y) {
  for (;;) {
    if (platform::keyboard_inkey() == ESC) return false;
    int16_t RGT = 0, LFT = 0, CTR = 0;
    MOUSEINFO(RGT, LFT, CTR, y, x);
    if (RGT == 1) return false;
    if (LFT == 1 && cursor_column(x) >= 0 && cursor_column(x) < LEVEL.XLENGTH &&
        cursor_row(y) >= 0 && cursor_row(y) < LEVEL.YLENGTH)
      return true;
  }
}

} // namespace

void move_actor_command(int16_t X, int16_t Y) {
  const size_t entry = live_actor_at(cursor_column(X), cursor_row(Y));
  if (entry == 0) return;
  const int16_t type = ACTOR[entry].ID;
  CLEARTEXTLINE();
  // The longest name still leaves the keys on the line.
  platform::text_print("Move " + actor_title(type) + " - Click: Put   Esc: Leave");
  outline_actor(type);

  int16_t x = 0, y = 0;
  if (click_inside_map(x, y)) {
    const int16_t column = static_cast<int16_t>(cursor_column(x));
    const int16_t row = static_cast<int16_t>(cursor_row(y));
    if (ACTOR[entry].XPOSITION != column || ACTOR[entry].YPOSITION != row) {
      level_history.note_actor(open_level(), entry);
      ACTOR[entry].XPOSITION = column;
      ACTOR[entry].YPOSITION = row;
      end_level_step();
    }
  }
  // The click that placed it or the right button that left it is no edit of the main loop.
  wait_until_buttons_up();
  PRINTTEXT();
  CURSORPOS.X = -1; // the coordinates are shown again at the next pass
  DRAWLEVEL();
}

} // namespace tavix
