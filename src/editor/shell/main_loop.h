#pragma once

namespace tavix {

// One pass of the main loop: one key, its commands, one mouse reading, the mouse action,
// the coordinate display.
void INTERFACE();

} // namespace tavix
