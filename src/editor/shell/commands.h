#pragma once
// The main loop's commands that are more than one call of another subsystem.

#include <cstddef>

namespace tavix {

// The columns of the text line a message of a command may fill: those CLEARTEXTLINE blanks.
// The line's last two are never written, so a longer message would leave a letter there.
constexpr size_t TEXT_LINE_MESSAGE_COLUMNS = 78;

void quit_command();        // Esc or "Q"; ends the program unless the user declines or a save fails
void load_command();        // "L"
void new_level_command();   // "N": offers to save unsaved changes first, as "L" does
void undo_command();        // "U" or Ctrl+Z: takes back the last step of the level's history
void redo_command();        // "R" or Ctrl+Y: puts back the step last taken back
void overview_command();    // "O": the whole map on the screen; a click there moves the view
void save_command();        // "S" for a level that has a number
bool save_as_command();     // "S" for a new level; false when the save failed
void tile_picker_command(); // "1"
void mask_tile_picker_command(); // "2"
void actor_picker_command();     // "3"
void test_run_command();         // "T": saves, then starts the user's test command on the level
void open_handed_level();        // a level file dropped on the window, when there is one
void find_command();             // "G": asks for a tile or an actor type and shows its next use

} // namespace tavix
