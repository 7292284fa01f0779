#pragma once

namespace tavix {

// The actor type grid on the whole screen: every defined type as a 32 x 32 picture, in type
// order; a left click on a picture makes its type ACTORBUFFER. Reads no keys and does not
// wait for the button's release.
void SELECTACTORS();

} // namespace tavix
