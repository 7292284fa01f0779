#pragma once

namespace tavix {

[[noreturn]] void STARTEDITOR();
[[noreturn]] void RUNEDITOR();

// The program: initialise_globals, then STARTEDITOR, which ends the program itself.
[[noreturn]] void tavix_main();

} // namespace tavix
