#pragma once
// The fills of TILES mode: "F" fills the region of like cells under the pointer with the
// brush, "B" fills a rectangle dragged with the left button. Each fill is one stroke of the
// history, so one undo takes it back whole.
#include <cstdint>

namespace tavix {

// Fills from the cursor cell of pointer (X, Y).
void fill_command(int16_t X, int16_t Y);
// Asks for the drag on the text line; Esc or the right button cancels before or during it.
void box_fill_command();

} // namespace tavix
