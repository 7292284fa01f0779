#include "pickers/actor_picker.h"

#include "app/globals.h"
#include "editor/mouse_interface.h"
#include "platform/screen.h"
#include "video/actor_geometry.h"
#include "video/actor_sprites.h"

namespace tavix {

namespace {

constexpr int PICKERCELLPIXELS = 32;
constexpr int PICKERCELLSPERROW = 20;
constexpr int SCREENCELLSPERPICKERCELL = PICKERCELLPIXELS / 8;
constexpr int BYTESPERPIXELLINE = 80;

// Types the actor-type table does not define keep SPRITE -2 (and other negatives but the
// hero's and the imposed-only types') and get no cell.
bool TYPESHOWN(int TYPE) {
  const int16_t SPRITE = ACTORCODE[TYPE].SPRITE;
  return SPRITE == -3 || SPRITE == -1 || SPRITE >= 0;
}

// Each picture sits on the cell's top-left whatever its placement in the view. The hero and
// an upright main frame are cut to the cell; hanging and second frames may spill over the
// neighbours with the view's clipping; markers are drawn even on the top grid row.
FRAMECLIP PICKERCLIP(const SPRITEPART& PART) {
  switch (PART.KIND) {
  case SPRITEKIND::HERO: return FRAMECLIP::PICKERCELL;
  case SPRITEKIND::MAINFRAME: return PART.UPSIDEDOWN ? FRAMECLIP::VIEW : FRAMECLIP::PICKERCELL;
  case SPRITEKIND::IMPOSED: return FRAMECLIP::VIEW;
  case SPRITEKIND::MARKER: return FRAMECLIP::NONE;
  }
  return FRAMECLIP::VIEW;
}

void DRAWACTORGRID() {
  HIDECURSOR();
  platform::screen_clear();
  int SHOWN = 0;
  for (int TYPE = 0; TYPE < ACTORTYPES; ++TYPE) {
    if (!TYPESHOWN(TYPE)) continue;
    const int PX = PICKERCELLPIXELS * (SHOWN % PICKERCELLSPERROW);
    const int PY = PICKERCELLPIXELS * (SHOWN / PICKERCELLSPERROW);
    SELECTEDACTOR[SHOWN] = SELECTEDACTORRECORD{PX / 8, PY * BYTESPERPIXELLINE, static_cast<int16_t>(TYPE)};
    SPRITEPART PARTS[MAXACTORPARTS];
    const int COUNT = ACTORPARTS(static_cast<int16_t>(TYPE), PARTS);
    for (int P = 0; P < COUNT; ++P) DRAWSPRITEPART(PARTS[P], PX / 8, PY / 8, PICKERCLIP(PARTS[P]));
    ++SHOWN;
  }
  SHOWCURSOR();
}

} // namespace

void SELECTACTORS() {
  DRAWACTORGRID();

  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  do {
    MOUSEINFO(RGT, LFT, CTR, ROW, COL);
  } while (LFT != 1);
  MOUSEINFO(RGT, LFT, CTR, ROW, COL);

  const int32_t X = SCREENCELLSPERPICKERCELL * (COL / PICKERCELLPIXELS);
  const int32_t Y = PICKERCELLPIXELS * BYTESPERPIXELLINE * (ROW / PICKERCELLPIXELS);
  for (const SELECTEDACTORRECORD& RECORD : SELECTEDACTOR) {
    if (RECORD.X == X && RECORD.Y == Y) {
      ACTORBUFFER = RECORD.CODE;
      return;
    }
  }
}

} // namespace tavix
