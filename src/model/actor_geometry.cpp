#include "model/actor_geometry.h"

#include "model/actor_table.h"
#include "model/globals.h"

namespace tavix {

namespace {

constexpr int HERO_WIDTH = 3;
constexpr int HERO_HEIGHT = 5;
constexpr int LAST_IMPOSED_FRAME = 512;
constexpr int FIRST_MARKER = 514;
constexpr int MARKER_BASE = 513;
constexpr int FONT_ENTRIES = 100;
constexpr int16_t RAISED_UPSIDE_DOWN_TYPE = 81; // drawn one row higher than other hanging frames

bool frame_in_table(int frame) { return frame >= 0 && frame < FRAMES; }

// Top-left cell of a main frame w x h relative to its anchor; values outside the placement
// table count as normal placement.
void main_frame_offset(int special, int w, int h, int& dx, int& dy) {
  switch (special) {
    case HANGS_FROM_CELL:
      dx = 0;
      dy = 0;
      break;
    case RIGHT_ON_CELL:
      dx = -w + 1;
      dy = -h + 1;
      break;
    case STANDS_ONE_LEFT:
      dx = -1;
      dy = -h + 1;
      break;
    case HANGS_ONE_LEFT:
      dx = -1;
      dy = 0;
      break;
    case STANDS_TWO_LEFT:
      dx = -2;
      dy = -h + 1;
      break;
    default:
      dx = 0;
      dy = -h + 1;
      break; // STANDS_ON_CELL, and values outside the table
  }
}

// A frame of ACTORDATA as a part, or false when it has no cells or its data would leave
// the array.
bool frame_part(SpriteKind kind, int frame, SpritePart& part) {
  if (!frame_in_table(frame)) return false;
  const int w = ACTORINFO[frame].XLENGTH;
  const int h = ACTORINFO[frame].YLENGTH;
  if (w < 1 || h < 1) return false;
  const int64_t start = frame_start(frame);
  const int64_t bytes = int64_t{SPRITE_CELL_BYTES} * w * h;
  if (start < 0 || start + bytes > static_cast<int64_t>(ACTORDATA.size())) return false;
  part = SpritePart{
      kind, frame, w, h, 0, 0, false, false, ACTORDATA.data() + start, static_cast<size_t>(bytes)};
  return true;
}

} // namespace

int actor_parts(int16_t type, SpritePart parts[MAX_ACTOR_PARTS]) {
  if (type < 0 || type >= ACTOR_TYPES) return 0;
  const ACTORCODERECORD& code = ACTORCODE[type];
  int count = 0; // a body (hero or main frame), then a second frame or a marker

  if (code.SPRITE == HERO_SPRITE) {
    parts[count++] =
        SpritePart{SpriteKind::HERO, 0,     HERO_WIDTH, HERO_HEIGHT,        0,
                   1 - HERO_HEIGHT,  false, false,      TAVIXSPRITE.data(), TAVIXSPRITE.size()};
  } else if (code.SPRITE >= 0 && code.SPECIAL <= UPSIDE_DOWN) {
    SpritePart main_part;
    if (frame_part(SpriteKind::MAIN_FRAME, code.SPRITE, main_part)) {
      if (code.SPECIAL == UPSIDE_DOWN) {
        main_part.upside_down = true;
        main_part.dy = type == RAISED_UPSIDE_DOWN_TYPE ? -1 : 0;
      } else {
        main_frame_offset(code.SPECIAL, main_part.width, main_part.height, main_part.dx,
                          main_part.dy);
      }
      parts[count++] = main_part;
    }
  }

  const int imposed = code.IMPOSEDSPRITE;
  if (imposed >= 1 && imposed <= LAST_IMPOSED_FRAME) {
    SpritePart part;
    if (frame_part(SpriteKind::IMPOSED, imposed, part)) {
      // Only the hanging and right-anchored placements move a second frame.
      if (code.SPECIAL == HANGS_FROM_CELL) {
        part.dy = 0;
      } else if (code.SPECIAL == RIGHT_ON_CELL) {
        part.dx = -part.width + 1;
        part.dy = -part.height + 1;
      } else {
        part.dy = -part.height + 1;
      }
      parts[count++] = part;
    }
  } else if (imposed >= FIRST_MARKER && imposed - MARKER_BASE < FONT_ENTRIES) {
    const int entry = imposed - MARKER_BASE;
    int dx = 0, dy = 0;
    // The marker takes the main frame's top-left cell, sized by the frame table even when
    // the frame itself is not drawn; a type without a frame (or with a frame number the
    // table lacks) puts it on the anchor.
    if (frame_in_table(code.SPRITE))
      main_frame_offset(code.SPECIAL, ACTORINFO[code.SPRITE].XLENGTH,
                        ACTORINFO[code.SPRITE].YLENGTH, dx, dy);
    parts[count++] =
        SpritePart{SpriteKind::MARKER, entry, 1, 1, dx, dy, false, true, FONTS[entry].data(),
                   FONTS[entry].size()};
  }
  return count;
}

// actors.mni holds 15 bytes of no frame between frames 209 and 210, and 655 more between
// frames 358 and 359. A frame number outside the table has no start: -1.
int32_t frame_start(int frame) {
  if (frame < 0 || frame >= FRAMES) return -1;
  uint32_t start = static_cast<uint32_t>(ACTORINFO[frame].DATASTART);
  if (frame >= 210) start += 15;
  if (frame >= 359) start += 655;
  return static_cast<int32_t>(start);
}

} // namespace tavix
