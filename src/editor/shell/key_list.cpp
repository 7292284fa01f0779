#include <cstddef>
#include <string>

#include "editor/shell/help_screens.h"
#include "platform/screen.h"

namespace tavix {

namespace {

struct KeyEntry {
  const char* keys;
  const char* what; // at most 25 characters, to fit its column
};

// Every key and button the editor takes, one line each, in the order the page lists them. A
// new command adds its line here as well as its line in INTERFACE.
constexpr KeyEntry KEY_LIST[] = {
    {"Arrows", "Scroll the view"},
    {"Left button", "Stamp brush, place actor"},
    {"Right button", "Take block, remove actor"},
    {"1", "Solid tiles"},
    {"2", "Masked tiles"},
    {"3", "Actors"},
    {"4", "Block library"},
    {"5", "Change background"},
    {"6", "Change music"},
    {"E", "Edit mode (Tiles/Actors)"},
    {"A", "Draw actors on/off"},
    {"C", "Copy actor at the mouse"},
    {"D", "Move actor at the mouse"},
    {"F", "Fill region with brush"},
    {"B", "Box fill (drag left)"},
    {"7", "Blocks carry actors"},
    {"V", "Brush outline on/off"},
    {"U  Ctrl+Z", "Undo the last change"},
    {"R  Ctrl+Y", "Redo what was undone"},
    {"O", "Overview of the map"},
    {"G", "Find tile or actor"},
    {"I", "Level information"},
    {"N", "New level"},
    {"L", "Load level"},
    {"S", "Save level"},
    {"T", "Save, then test run"},
    {"H", "Help"},
    {"F1", "This list of keys"},
    {"Esc  Q", "Quit the editor"},
};

constexpr int FIRST_ROW = 6;
constexpr int COLUMNS[] = {3, 43}; // where each column's keys start
constexpr int WHAT_OFFSET = 13;    // where the text starts after them
constexpr size_t ENTRIES = sizeof(KEY_LIST) / sizeof(KEY_LIST[0]);
constexpr size_t ROWS = (ENTRIES + 1) / 2; // the two columns as even as they go
static_assert(FIRST_ROW + ROWS + 2 <= 30, "the list and its last line fit the 30 text rows");

void print_at(int row, int column, const std::string& text) {
  platform::text_locate(row, column);
  platform::text_print(text);
}

} // namespace

void show_key_list() {
  show_text_page([] {
    print_at(3, 33, "Tavix Edit Keys");
    print_at(4, 33, "===============");
    for (size_t entry = 0; entry < ENTRIES; ++entry) {
      const int row = FIRST_ROW + static_cast<int>(entry % ROWS);
      const int column = COLUMNS[entry / ROWS];
      print_at(row, column, KEY_LIST[entry].keys);
      print_at(row, column + WHAT_OFFSET, KEY_LIST[entry].what);
    }
    print_at(FIRST_ROW + static_cast<int>(ROWS) + 1, 3, "Press any key to go back");
  });
}

} // namespace tavix
