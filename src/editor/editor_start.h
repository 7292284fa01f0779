/*
 * Start-up and the endless editing loop; neither function returns to its caller.
 */
#pragma once

namespace tavix {

[[noreturn]] void STARTEDITOR();
[[noreturn]] void RUNEDITOR();

} // namespace tavix
