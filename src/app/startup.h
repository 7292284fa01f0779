#pragma once
// Program entry: array sizes, start state and the fixed per-episode tables.

namespace tavix {

// Start-up steps before the editor starts: sizes ACTORDATA and ACTOR, sets the start
// state, NUMBERLEVELS and the BACKGROUND and MUSIC tables. Begins with reset_globals.
void initialise_globals();

// The program: initialise_globals, then STARTEDITOR, which ends the program itself.
[[noreturn]] void tavix_main();

} // namespace tavix
