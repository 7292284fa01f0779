#pragma once

namespace tavix {

// The actor type grid on the whole screen: every defined type as a 32 x 32 picture, in type
// order; a left click on a picture makes its type ACTORBUFFER. Reads no keys; returns once
// the buttons are up, so the click edits nothing.
void SELECTACTORS();

} // namespace tavix
