#pragma once
// Start-up: array sizes, start state and the fixed per-episode tables.

namespace tavix {

// Start-up steps before the editor starts: sizes ACTORDATA and ACTOR, sets the start
// state, NUMBERLEVELS and the BACKGROUND and MUSIC tables. Begins with reset_globals.
void initialise_globals();

} // namespace tavix
