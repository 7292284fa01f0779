#pragma once
// The main loop's commands that are more than one call of another subsystem.

namespace tavix {

void quit_command();       // Esc or "Q"; ends the program unless the user declines or a save fails
void load_command();       // "L"
void undo_command();       // "U"
void save_command();       // "S" for a level that has a number
void save_as_command();    // "S" for a new level
void tile_picker_command();       // "1"
void mask_tile_picker_command();  // "2"
void actor_picker_command();      // "3"

} // namespace tavix
