#pragma once
// What the window hosts outline under the pointer (brush_outline in model/globals.h): the
// brush's footprint in TILES mode, the chosen actor's frame box in ACTORS mode. The editor
// only says what and where relative to the pointer's cell; the hosts draw it over the
// picture, never into video memory.
#include <cstdint>

namespace tavix {

// The outline for the mode: the brush's columns x rows cells (none for an empty brush), or
// the box of the frames of type ACTORBUFFER.
void outline_brush();
// The box of the frames of an actor type (one cell for a type without frames).
void outline_actor(int16_t type);
// No outline: the screen shows something other than the level to edit.
void hide_outline();

} // namespace tavix
