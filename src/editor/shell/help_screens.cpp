/*
 * Puts whole pages of text on the screen and waits for a key. DISPLAYHELP passes its printing as a
 * callback to show_text_page, which afterwards redraws the editing screen, while ENDTEXT clears
 * and prints by itself and restores nothing.
 */
#include "editor/shell/help_screens.h"

#include "editor/base/mouse_interface.h"
#include "editor/video/level_view.h"
#include "editor/video/text_line.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace tavix {

namespace {

struct HelpLine {
  int ROW;
  int column;
  const char* text;
};

// Rows are written out by hand: the unused rows 4, 11 and 20 are the blank lines between groups,
// and two entries sharing a row could print over each other.
constexpr HelpLine HELP_PAGE[] = {
    {3, 25, "Tavix Edit Help"},
    {5, 15, "Press 1 for Tiles"},
    {6, 15, "Press 2 for MaskTiles"},
    {7, 15, "Press 3 for Actors"},
    {8, 15, "Press 4 for Library"},
    {9, 15, "Press 5 to Change Background"},
    {10, 15, "Press 6 to Change Music"},
    {12, 15, "S - Save Level"},
    {13, 15, "L - Load Level"},
    {14, 15, "N - New Level"},
    {15, 15, "E - Switch Edit Mode (Tiles/Actors)"},
    {16, 15, "A - Turn Draw Actors on/off"},
    {17, 15, "U - Undo last tile change"},
    {18, 15, "I - Level Information"},
    {19, 15, "C - Copy Actor At Mouse Location"},
    {21, 15, "Press ESC to Quit Editor"},
};

} // namespace

void DISPLAYHELP() {
  show_text_page([] {
    for (const HelpLine& line : HELP_PAGE) {
      platform::text_locate(line.ROW, line.column);
      platform::text_print_line(line.text);
    }
  });
}

void show_text_page(const std::function<void()>& print) {
  HIDECURSOR();
  platform::screen_clear();
  print();
  platform::keyboard_wait_key();
  // Without this second clear, page text would remain wherever PRINTTEXT and DRAWLEVEL do not
  // draw.
  platform::screen_clear();
  PRINTTEXT();
  DRAWLEVEL();
  SHOWCURSOR();
}

// The pointer stays hidden: the program ends after this page.
void ENDTEXT() {
  HIDECURSOR();
  platform::screen_clear();
  platform::text_locate(1, 1);
  // The address is joined to its neighbours at compile time, so the macro must be a string
  // literal.
  platform::text_print_line("Tavix Edit 1.0 by Brenwick (" TAVIX_CONTACT_ADDRESS ")");
  platform::text_print_line("Special thanks to Holvane for graphics code");
  platform::text_print_line(
      "Please send any bug reports, suggestions etc to " TAVIX_CONTACT_ADDRESS);
  platform::text_print_line();
  platform::text_print_line("press any key to end");
  platform::keyboard_wait_key();
}

} // namespace tavix
