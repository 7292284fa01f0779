#pragma once
// "D" in ACTORS mode: the actor under the pointer moves to the cell of the next left click,
// as the same list entry and as one step of the history. Esc or the right button leaves it.
#include <cstdint>

namespace tavix {

void move_actor_command(int16_t X, int16_t Y);

} // namespace tavix
