#include "video/actor_geometry.h"

#include "app/globals.h"
#include "resources/graphics_files.h"

namespace tavix {

namespace {

constexpr int CELLBYTES = 40;
constexpr int HEROWIDTH = 3;
constexpr int HEROHEIGHT = 5;
constexpr int LASTIMPOSEDFRAME = 512;
constexpr int FIRSTMARKER = 514;
constexpr int MARKERBASE = 513;
constexpr int FONTENTRIES = 100;
constexpr int16_t RAISEDUPSIDEDOWNTYPE = 81; // drawn one row higher than other hanging frames

bool FRAMEINTABLE(int FRAME) { return FRAME >= 0 && FRAME < FRAMES; }

// Top-left cell of a main frame W x H relative to its anchor; values outside the placement
// table count as normal placement.
void MAINFRAMEOFFSET(int SPECIAL, int W, int H, int& DX, int& DY) {
  switch (SPECIAL) {
  case 1: DX = 0; DY = 0; break;
  case 2: DX = -W + 1; DY = -H + 1; break;
  case -1: DX = -1; DY = -H + 1; break;
  case -2: DX = -1; DY = 0; break;
  case -3: DX = -2; DY = -H + 1; break;
  default: DX = 0; DY = -H + 1; break;
  }
}

// A frame of ACTORDATA as a part, or false when it has no cells or its data would leave
// the array.
bool FRAMEPART(SPRITEKIND KIND, int FRAME, SPRITEPART& PART) {
  if (!FRAMEINTABLE(FRAME)) return false;
  const int W = ACTORINFO[FRAME].XLENGTH;
  const int H = ACTORINFO[FRAME].YLENGTH;
  if (W < 1 || H < 1) return false;
  const int64_t START = FRAMESTART(FRAME);
  const int64_t BYTES = int64_t{CELLBYTES} * W * H;
  if (START < 0 || START + BYTES > static_cast<int64_t>(ACTORDATA.size())) return false;
  PART = SPRITEPART{KIND, FRAME, W, H, 0, 0, false, false, ACTORDATA.data() + START,
                    static_cast<size_t>(BYTES)};
  return true;
}

} // namespace

int ACTORPARTS(int16_t TYPE, SPRITEPART PARTS[MAXACTORPARTS]) {
  if (TYPE < 0 || TYPE >= ACTORTYPES) return 0;
  const ACTORCODERECORD& CODE = ACTORCODE[TYPE];
  int COUNT = 0;

  if (CODE.SPRITE == -3) {
    PARTS[COUNT++] = SPRITEPART{SPRITEKIND::HERO, 0, HEROWIDTH, HEROHEIGHT, 0, 1 - HEROHEIGHT,
                                false, false, TAVIXSPRITE.data(), TAVIXSPRITE.size()};
  } else if (CODE.SPRITE >= 0 && CODE.SPECIAL <= 3) {
    SPRITEPART& MAIN = PARTS[COUNT];
    if (FRAMEPART(SPRITEKIND::MAINFRAME, CODE.SPRITE, MAIN)) {
      if (CODE.SPECIAL == 3) {
        MAIN.UPSIDEDOWN = true;
        MAIN.DY = TYPE == RAISEDUPSIDEDOWNTYPE ? -1 : 0;
      } else {
        MAINFRAMEOFFSET(CODE.SPECIAL, MAIN.WIDTH, MAIN.HEIGHT, MAIN.DX, MAIN.DY);
      }
      ++COUNT;
    }
  }

  const int IMPOSED = CODE.IMPOSEDSPRITE;
  if (IMPOSED >= 1 && IMPOSED <= LASTIMPOSEDFRAME) {
    SPRITEPART& PART = PARTS[COUNT];
    if (FRAMEPART(SPRITEKIND::IMPOSED, IMPOSED, PART)) {
      // Only the hanging and right-anchored placements move a second frame.
      if (CODE.SPECIAL == 1) {
        PART.DY = 0;
      } else if (CODE.SPECIAL == 2) {
        PART.DX = -PART.WIDTH + 1;
        PART.DY = -PART.HEIGHT + 1;
      } else {
        PART.DY = -PART.HEIGHT + 1;
      }
      ++COUNT;
    }
  } else if (IMPOSED >= FIRSTMARKER && IMPOSED - MARKERBASE < FONTENTRIES) {
    const int ENTRY = IMPOSED - MARKERBASE;
    int DX = 0, DY = 0;
    // The marker takes the main frame's top-left cell, sized by the frame table even when
    // the frame itself is not drawn; a type without a frame (or with a frame number the
    // table lacks) puts it on the anchor.
    if (FRAMEINTABLE(CODE.SPRITE))
      MAINFRAMEOFFSET(CODE.SPECIAL, ACTORINFO[CODE.SPRITE].XLENGTH, ACTORINFO[CODE.SPRITE].YLENGTH,
                      DX, DY);
    PARTS[COUNT++] = SPRITEPART{SPRITEKIND::MARKER, ENTRY, 1, 1, DX, DY, false, true,
                                FONTS[ENTRY].data(), FONTS[ENTRY].size()};
  }
  return COUNT;
}

} // namespace tavix
