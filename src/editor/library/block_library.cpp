#include "editor/library/block_library.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "editor/base/message_line.h"
#include "editor/base/mouse_interface.h"
#include "editor/base/prompts.h"
#include "editor/base/upper_case.h"
#include "editor/editing/brush.h"
#include "editor/editing/selection_drag.h"
#include "editor/level/disk_watch.h"
#include "editor/library/library_file.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "editor/video/view_layout.h"
#include "graphics/vga_access.h"
#include "model/globals.h"
#include "platform/file_backups.h"
#include "platform/file_lookup.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace tavix {

namespace {

constexpr int16_t LAST_TOP_ROW = 1941; // rows 1941..1998 fill the screen
constexpr int16_t SCROLL_ROWS = 15;
const std::string DOWN_KEY = std::string(1, '\0') + static_cast<char>(platform::SCAN_DOWN);
const std::string UP_KEY = std::string(1, '\0') + static_cast<char>(platform::SCAN_UP);
const std::string ESC_KEY = "\x1b";

constexpr const char* TILES_ONLY_TITLE = "LIBRARY - Tiles Only: The Brush's Actors Stay Out";

void show_title(const char* title) {
  CLEARTEXTLINE();
  platform::text_print_line(title);
}

// Set by PUTBUFFERLIBRARY when the system refused a write, so that the screen reports it.
bool write_failed = false;

// Leaving by a block copy or a failed write: the whole library goes, then the level comes back.
void leave_with_clear_screen() {
  close_library();
  HIDECURSOR();
  platform::screen_clear();
  SHOWCURSOR();
  DRAWLEVEL();
  PRINTTEXT();
}

// The text line says only that the library failed; why, which the user may mend, goes to
// stderr as a failed save's reason does.
void report_why(const char* failed, const std::string& reason) {
  print_message_line(std::string(failed) + " " + library_path().u8string() + ": " + reason);
}

// Before a block goes into the library: a file another program changed since the library
// screen opened it is written only on "y" (then into the file as it is now), and the version
// about to change is kept as a backup.
bool library_write_allowed() {
  if (changed_on_disk(library_on_disk, LIBRARY_FILE_NAME)) {
    CLEARTEXTLINE();
    const bool overwrite = yes_reply(text_prompt(CHANGED_ON_DISK_QUESTION, false));
    show_title("LIBRARY");
    if (!overwrite) return false;
    std::string reason;
    if (!open_library(reason)) {
      report_why("cannot open the library", reason);
      return false;
    }
  }
  std::string reason;
  if (platform::file_exists(LIBRARY_FILE_NAME) && !platform::keep_backup(library_path(), &reason))
    print_message_line(std::string("cannot keep a backup of ") + LIBRARY_FILE_NAME + ": " + reason);
  return true;
}

} // namespace

void SELECTLIBRARY() {
  std::string reason;
  if (!open_library(reason)) {
    report_why("cannot open the library", reason);
    report_on_text_line("Library Not Available - Press Any Key");
    PRINTTEXT();
    return;
  }
  note_on_disk(library_on_disk, LIBRARY_FILE_NAME);
  show_title("LIBRARY");
  DRAWLIBRARY();

  for (;;) {
    const std::string KEYPRESS = upper_case(platform::keyboard_inkey());
    if (KEYPRESS == DOWN_KEY) {
      LIBRARYPOSITION = std::min<int16_t>(LIBRARYPOSITION + SCROLL_ROWS, LAST_TOP_ROW);
      DRAWLIBRARY();
    }
    if (KEYPRESS == UP_KEY) {
      LIBRARYPOSITION = std::max<int16_t>(LIBRARYPOSITION - SCROLL_ROWS, 0);
      DRAWLIBRARY();
    }
    if (KEYPRESS == ESC_KEY) {
      // Over a level narrower than the view the library stays in the columns beyond it.
      close_library();
      DRAWLEVEL();
      PRINTTEXT();
      return;
    }

    int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
    MOUSEINFO(RGT, LFT, CTR, ROW, COL);
    if (LFT == 1 && library_write_allowed()) {
      write_failed = false;
      PUTBUFFERLIBRARY(COL, ROW);
      note_on_disk(library_on_disk, LIBRARY_FILE_NAME);
      if (write_failed) {
        report_on_text_line("Library Write Failed - Press Any Key");
        leave_with_clear_screen();
        return;
      }
      // The library's file holds cells only.
      if (!brush_actors.empty()) show_title(TILES_ONLY_TITLE);
    }
    if (RGT == 1) {
      BUFFERLIBRARY();
      leave_with_clear_screen();
      return;
    }
  }
}

void DRAWLIBRARY() {
  static uint16_t cells[VIEW_ROWS * LIBRARY_COLUMNS];
  HIDECURSOR();
  read_library_rows(LIBRARYPOSITION, VIEW_ROWS, cells);
  set_map_mask(0x0F);
  set_write_mode(1);
  for (int row = 0; row < VIEW_ROWS; ++row)
    for (int column = 0; column < LIBRARY_COLUMNS; ++column)
      draw_view_cell(column, row, cells[row * LIBRARY_COLUMNS + column]);
  set_write_mode(0);
  SHOWCURSOR();
}

void PUTBUFFERLIBRARY(int16_t X, int16_t Y) {
  const int32_t first_row = LIBRARYPOSITION + round_down_to_cell(Y) / 8 - FIRST_VIEW_ROW;
  const int32_t first_column = round_down_to_cell(X) / 8;
  std::vector<LibraryCell> cells;
  walk_buffer([&](int row, int column, uint16_t value) {
    cells.push_back({first_row + row, first_column + column, value});
  });
  // The whole block goes into the file in one step, so the library never keeps half of it.
  std::string reason;
  if (!write_library_block(cells, reason)) {
    report_why("cannot write the library", reason);
    write_failed = true;
  }
  DRAWLIBRARY();
}

void BUFFERLIBRARY() {
  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  MOUSEINFO(RGT, LFT, CTR, ROW, COL);
  CLEARBUFFER();
  // The last selection rectangle stays on the screen until the library screen is cleared.
  const Selection s = drag_selection(COL, ROW, DRAWLIBRARY);
  const int32_t first_row = LIBRARYPOSITION + s.Y1 / 8 - FIRST_VIEW_ROW;
  const int32_t first_column = s.X1 / 8;
  store_buffer_block(selection_columns(s), selection_rows(s), [&](int r, int c) {
    return read_library_cell(first_row + r, first_column + c);
  });
}

} // namespace tavix
