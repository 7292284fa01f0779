#pragma once
// Which pictures make up an actor type and where each sits relative to the actor's anchor
// cell. Pure: reads ACTORCODE, ACTORINFO, ACTORDATA, TAVIXSPRITE and FONTS, touches no video
// memory. The level view, the actor picker and the level-rendering tool all draw from it.
#include <cstddef>
#include <cstdint>

namespace tavix {

enum class SpriteKind {
  HERO,       // TAVIXSPRITE, 3 x 5 cells, upright
  MAIN_FRAME, // frame SPRITE, upright or (SPECIAL 3) upside down
  IMPOSED,    // frame IMPOSEDSPRITE (1..512), upright, over the main picture
  MARKER,     // FONTS entry IMPOSEDSPRITE - 513, one cell, opaque
};

// A sprite frame is cells row by row, SPRITE_CELL_BYTES each: per pixel row a mask byte and
// four plane bytes.
constexpr int SPRITE_CELL_BYTES = 40;

// One picture of an actor. data holds exactly data_bytes = SPRITE_CELL_BYTES * width * height
// bytes of frame layout.
struct SpritePart {
  SpriteKind kind;
  int index;         // frame number (MAIN_FRAME, IMPOSED), FONTS entry (MARKER), 0 for HERO
  int width, height; // in cells, both at least 1
  int dx, dy;        // top-left cell minus the anchor cell, for placement in the level view
  bool upside_down;  // cell rows and pixel rows in reverse order, columns not mirrored
  bool opaque;       // plane writes of the colour bytes, mask unused (markers)
  const uint8_t* data;
  size_t data_bytes;
};

// An actor is at most a hero or main frame, then an imposed frame or a marker.
constexpr int MAX_ACTOR_PARTS = 2;

// Fills parts in drawing order and returns how many there are (0..MAX_ACTOR_PARTS).
// Nothing is returned for what must not be read: a type outside 0..295, a frame number
// outside 0..513, a frame with no cells or whose data would run past ACTORDATA, a marker
// number above 99. A marker's cell stays where the type's rules put it even when its main
// frame is not drawn.
int actor_parts(int16_t type, SpritePart parts[MAX_ACTOR_PARTS]);

// Offset in ACTORDATA of the first byte of a frame: its DATASTART plus 15 from frame 210
// on and plus 670 from frame 359 on (bytes in actors.mni that belong to no frame).
int32_t frame_start(int frame);

} // namespace tavix
