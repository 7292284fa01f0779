#pragma once
// Which pictures make up an actor type and where each sits relative to the actor's anchor
// cell. Pure: reads ACTORCODE, ACTORINFO, ACTORDATA, TAVIXSPRITE and FONTS, touches no video
// memory. The level view, the actor picker and the level-rendering tool all draw from it.
#include <cstddef>
#include <cstdint>

namespace tavix {

enum class SPRITEKIND {
  HERO,      // TAVIXSPRITE, 3 x 5 cells, upright
  MAINFRAME, // frame SPRITE, upright or (SPECIAL 3) upside down
  IMPOSED,   // frame IMPOSEDSPRITE (1..512), upright, over the main picture
  MARKER,    // FONTS entry IMPOSEDSPRITE - 513, one cell, opaque
};

// One picture of an actor. DATA holds exactly DATABYTES = 40 * WIDTH * HEIGHT bytes of frame
// layout (cells row by row, 40 bytes each: per pixel row a mask byte and four plane bytes).
struct SPRITEPART {
  SPRITEKIND KIND;
  int INDEX;         // frame number (MAINFRAME, IMPOSED), FONTS entry (MARKER), 0 for HERO
  int WIDTH, HEIGHT; // in cells, both at least 1
  int DX, DY;        // top-left cell minus the anchor cell, for placement in the level view
  bool UPSIDEDOWN;   // cell rows and pixel rows in reverse order, columns not mirrored
  bool OPAQUE;       // plane writes of the colour bytes, mask unused (markers)
  const uint8_t* DATA;
  size_t DATABYTES;
};

// An actor is at most a hero or main frame, then an imposed frame or a marker.
constexpr int MAXACTORPARTS = 2;

// Fills PARTS in drawing order and returns how many there are (0..MAXACTORPARTS).
// Nothing is returned for what must not be read: a type outside 0..295, a frame number
// outside 0..513, a frame with no cells or whose data would run past ACTORDATA, a marker
// number above 99. A marker's cell stays where the type's rules put it even when its main
// frame is not drawn.
int ACTORPARTS(int16_t TYPE, SPRITEPART PARTS[MAXACTORPARTS]);

} // namespace tavix
