// The outline the editor asks the window hosts for, through the running editor: the brush's
// footprint in TILES mode, the chosen actor's frames in ACTORS mode, none while another
// screen shows, "V"; and a screenshot that asks for it, which shows it over a screen that
// video memory holds without it.
#include <algorithm>
#include <string>

#include "editor/editing/brush_outline.h"
#include "host/pointer_overlay.h"
#include "model/actor_geometry.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "platform/screen.h"
#include "support/editor_run.h"
#include "support/painting.h"
#include "support/png_reader.h"

namespace tavix::test_support {
namespace {

class BrushOutlineRunTest : public EditorRunTest {
protected:
  std::vector<uint32_t> picture(const std::string& name) const {
    const auto png = decode_png(read_file(name));
    EXPECT_TRUE(png);
    return png ? png->pixels : std::vector<uint32_t>{};
  }
};

bool operator==(const BrushOutline& a, const BrushOutline& b) {
  return a.shown == b.shown && a.dx == b.dx && a.dy == b.dy && a.width == b.width &&
         a.height == b.height;
}

TEST_F(BrushOutlineRunTest, OutlineFollowsTheBrushAndTheMode) {
  ASSERT_EQ(run(EDITOR_STARTED), RAN_OUT);
  EXPECT_FALSE(brush_outline.shown) << "an empty brush has no footprint";
  EXPECT_TRUE(brush_outline_on) << "on at start";

  ASSERT_EQ(run(PICK_TILE_41), RAN_OUT);
  EXPECT_TRUE(brush_outline == (BrushOutline{true, 0, 0, 8, 8}));
  // A right drag over 3 x 2 cells.
  ASSERT_EQ(run(EDITOR_STARTED "mouse 80 112 r\n" EVENT_HANDLED "mouse 104 128 r\n" EVENT_HANDLED
                               "mouse 104 128\n" EVENT_HANDLED),
            RAN_OUT);
  EXPECT_TRUE(brush_outline == (BrushOutline{true, 0, 0, 24, 16}));

  // ACTORS mode: the box of the chosen type's frames (the hero, type 0, at start).
  ASSERT_EQ(run(EDITOR_STARTED "key e\n" EVENT_HANDLED), RAN_OUT);
  SpritePart parts[MAX_ACTOR_PARTS];
  ASSERT_GE(actor_parts(ACTORBUFFER, parts), 1);
  EXPECT_TRUE(brush_outline.shown);
  EXPECT_EQ(brush_outline.height, parts[0].height * 8);
  EXPECT_LE(brush_outline.dy, parts[0].dy * 8);

  // A type of two pictures (the fountain at (11, 14), taken with "C"): the box around both.
  ASSERT_EQ(run(EDITOR_STARTED "key e\n" EVENT_HANDLED "mouse 90 130\n" EVENT_HANDLED
                               "key c\n" EVENT_HANDLED),
            RAN_OUT);
  ASSERT_EQ(ACTORBUFFER, 2) << "fixture";
  ASSERT_EQ(actor_parts(ACTORBUFFER, parts), 2) << "fixture";
  int left = 0, top = 0, right = 0, bottom = 0;
  for (const SpritePart& part : parts) {
    left = std::min(left, part.dx * 8);
    top = std::min(top, part.dy * 8);
    right = std::max(right, (part.dx + part.width) * 8);
    bottom = std::max(bottom, (part.dy + part.height) * 8);
  }
  EXPECT_TRUE(brush_outline == (BrushOutline{true, left, top, right - left, bottom - top}));
  // Every type of several pictures: the smallest box that holds each of them, whichever
  // picture reaches furthest.
  int several = 0;
  for (int16_t type = 0; type < ACTOR_TYPES; ++type) {
    const int count = actor_parts(type, parts);
    if (count < 2) continue;
    ++several;
    outline_actor(type);
    const BrushOutline box = brush_outline;
    bool left_met = false, top_met = false, right_met = false, bottom_met = false;
    for (int i = 0; i < count; ++i) {
      const int l = parts[i].dx * 8, t = parts[i].dy * 8;
      const int r = l + parts[i].width * 8, b = t + parts[i].height * 8;
      EXPECT_TRUE(l >= box.dx && t >= box.dy && r <= box.dx + box.width && b <= box.dy + box.height)
          << "type " << type << " picture " << i << " outside the box";
      left_met |= l == box.dx;
      top_met |= t == box.dy;
      right_met |= r == box.dx + box.width;
      bottom_met |= b == box.dy + box.height;
    }
    EXPECT_TRUE(left_met && top_met && right_met && bottom_met) << "type " << type << ": too big";
  }
  EXPECT_GT(several, 10) << "fixture: the sample data has types of several pictures";
  // A hanging type's second picture may be the taller one (the game's own frames differ from
  // the sample's): the box reaches its foot. Made of the shortest and tallest main frames.
  SpritePart shortest{}, tallest{};
  for (int16_t type = 0; type < ACTOR_TYPES; ++type) {
    if (actor_parts(type, parts) < 1 || parts[0].kind != SpriteKind::MAIN_FRAME) continue;
    if (shortest.height == 0 || parts[0].height < shortest.height) shortest = parts[0];
    if (parts[0].height > tallest.height) tallest = parts[0];
  }
  ASSERT_LT(shortest.height, tallest.height) << "fixture";
  const ACTORCODERECORD kept = ACTORCODE[2];
  ACTORCODE[2] = ACTORCODERECORD{static_cast<int16_t>(shortest.index),
                                 static_cast<int16_t>(tallest.index), HANGS_FROM_CELL};
  outline_actor(2);
  ACTORCODE[2] = kept;
  EXPECT_TRUE(
      brush_outline ==
      (BrushOutline{true, 0, 0, std::max(shortest.width, tallest.width) * 8, tallest.height * 8}));
  // A type without pictures: one cell.
  ACTORBUFFER = 1000;
  outline_brush();
  EXPECT_TRUE(brush_outline == (BrushOutline{true, 0, 0, 8, 8}));

  ASSERT_EQ(run(std::string(PICK_TILE_41) + "mouse 80 112 r\n" EVENT_HANDLED
                                            "mouse 104 128 r\n" EVENT_HANDLED),
            RAN_OUT);
  EXPECT_FALSE(brush_outline.shown) << "a block copy's rubber band shows: no outline";
  ASSERT_EQ(run(std::string(PICK_TILE_41) + "key h\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_FALSE(brush_outline.shown) << "the help screen shows: no outline";
  ASSERT_EQ(run(std::string(PICK_TILE_41) + "key v\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_FALSE(brush_outline_on);
  ASSERT_EQ(run(std::string(PICK_TILE_41) + "key V\n" EVENT_HANDLED "key v\n" EVENT_HANDLED),
            RAN_OUT);
  EXPECT_TRUE(brush_outline_on);
}

TEST_F(BrushOutlineRunTest, ScreenshotShowsTheOutlineOnlyWhenAskedAndVideoMemoryNever) {
  const std::string shots = std::string(PICK_TILE_41) +
                            "mouse 100 100\n" EVENT_HANDLED
                            "screenshot plain.png\nscreenshot outlined.png brush\n";
  ASSERT_EQ(run(shots), RAN_OUT);
  std::vector<uint32_t> screen(640 * 480);
  platform::screen_to_rgb(screen.data());
  EXPECT_TRUE(picture("plain.png") == screen) << "the screen itself has no outline";

  const std::vector<uint32_t> outlined = picture("outlined.png");
  ASSERT_EQ(outlined.size(), screen.size());
  // The 8 x 8 cell (96, 96): its border is the outline, the rest of the picture the screen.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool border = x >= 96 && x <= 103 && y >= 96 && y <= 103 &&
                          (x == 96 || x == 103 || y == 96 || y == 103);
      const size_t at = static_cast<size_t>(y * 640 + x);
      ASSERT_EQ(outlined[at], border ? host::BRUSH_OUTLINE_COLOUR : screen[at]) << x << "," << y;
    }

  ASSERT_EQ(run(std::string(PICK_TILE_41) + "mouse 100 100\n" EVENT_HANDLED "key v\n" EVENT_HANDLED
                                            "screenshot off.png brush\n"),
            RAN_OUT);
  platform::screen_to_rgb(screen.data());
  EXPECT_TRUE(picture("off.png") == screen) << "V has it off";
}

} // namespace
} // namespace tavix::test_support
