#pragma once
#include <cstdint>

namespace tavix {

[[noreturn]] void STARTEDITOR();
[[noreturn]] void RUNEDITOR();

// The program: initialise_globals, then STARTEDITOR, which ends the program itself.
[[noreturn]] void tavix_main();
// The same with episode `episode`, level `level` selected at start instead of level 1 of
// episode 1 (a level file named on the command line).
[[noreturn]] void tavix_main(uint8_t episode, uint8_t level);

} // namespace tavix
