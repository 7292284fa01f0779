#include "editor/pickers/actor_picker.h"

#include "editor/base/button_release.h"
#include "editor/base/mouse_interface.h"
#include "editor/video/actor_sprites.h"
#include "editor/video/view_layout.h"
#include "model/actor_geometry.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "platform/screen.h"

namespace tavix {

namespace {

constexpr int PICKER_CELL_PIXELS = 32;
constexpr int PICKER_CELLS_PER_ROW = 20;
constexpr int SCREEN_CELLS_PER_PICKER_CELL = PICKER_CELL_PIXELS / 8;

// Types the actor-type table does not define keep SPRITE NO_ROW (and other negatives but the
// hero's and the second-image-only types') and get no cell.
bool type_shown(int type) {
  const int16_t sprite = ACTORCODE[type].SPRITE;
  return sprite == HERO_SPRITE || sprite == SECOND_IMAGE_ONLY || sprite >= 0;
}

// Each picture sits on the cell's top-left whatever its placement in the view. The hero and
// an upright main frame are cut to the cell; hanging and second frames may spill over the
// neighbours with the view's clipping; markers are drawn even on the top grid row.
FrameClip picker_clip(const SpritePart& part) {
  switch (part.kind) {
    case SpriteKind::HERO:
      return FrameClip::PICKER_CELL;
    case SpriteKind::MAIN_FRAME:
      return part.upside_down ? FrameClip::VIEW : FrameClip::PICKER_CELL;
    case SpriteKind::IMPOSED:
      return FrameClip::VIEW;
    case SpriteKind::MARKER:
      return FrameClip::NONE;
  }
  return FrameClip::VIEW;
}

void draw_actor_grid() {
  HIDECURSOR();
  platform::screen_clear();
  int shown = 0;
  for (int type = 0; type < ACTOR_TYPES; ++type) {
    if (!type_shown(type)) continue;
    const int px = PICKER_CELL_PIXELS * (shown % PICKER_CELLS_PER_ROW);
    const int py = PICKER_CELL_PIXELS * (shown / PICKER_CELLS_PER_ROW);
    SELECTEDACTOR[shown] = SELECTEDACTORRECORD{px / 8, py * LINE_BYTES, static_cast<int16_t>(type)};
    SpritePart parts[MAX_ACTOR_PARTS];
    const int count = actor_parts(static_cast<int16_t>(type), parts);
    for (int p = 0; p < count; ++p)
      draw_sprite_part(parts[p], px / 8, py / 8, picker_clip(parts[p]));
    ++shown;
  }
  SHOWCURSOR();
}

} // namespace

void SELECTACTORS() {
  draw_actor_grid();

  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  do {
    MOUSEINFO(RGT, LFT, CTR, ROW, COL);
  } while (LFT != 1);
  MOUSEINFO(RGT, LFT, CTR, ROW, COL);

  const int32_t X = SCREEN_CELLS_PER_PICKER_CELL * (COL / PICKER_CELL_PIXELS);
  const int32_t Y = PICKER_CELL_PIXELS * LINE_BYTES * (ROW / PICKER_CELL_PIXELS);
  for (const SELECTEDACTORRECORD& record : SELECTEDACTOR) {
    if (record.X == X && record.Y == Y) {
      ACTORBUFFER = record.CODE;
      break;
    }
  }
  // The choosing click is usually still held: returning now would let the main loop's pass
  // place an actor or stamp the brush under it.
  wait_until_buttons_up();
}

} // namespace tavix
