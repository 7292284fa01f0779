#pragma once
// The main loop's commands that are more than one call of another subsystem.

namespace tavix {

void QUITCOMMAND();      // Esc or "Q"; ends the program unless the user declines or a save fails
void LOADCOMMAND();      // "L"
void UNDOCOMMAND();      // "U"
void SAVECOMMAND();      // "S" for a level that has a number
void SAVEASCOMMAND();    // "S" for a new level
void TILEPICKERCOMMAND();      // "1"
void MASKTILEPICKERCOMMAND();  // "2"
void ACTORPICKERCOMMAND();     // "3"

} // namespace tavix
