#pragma once
// Program entry: array sizes, start state and the fixed per-episode tables.

namespace tavix {

// Start-up steps before the editor starts: sizes ACTORDATA and ACTOR, sets the start
// state, NUMBERLEVELS and the BACKGROUND and MUSIC tables. Begins with RESETGLOBALS.
void INITIALISEGLOBALS();

// The program: INITIALISEGLOBALS, then STARTEDITOR, which ends the program itself.
[[noreturn]] void TAVIXMAIN();

} // namespace tavix
