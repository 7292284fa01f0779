#include <gtest/gtest.h>

#include "editor/pickers/actor_picker.h"
#include "model/globals.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/vga.h"
#include "support/editor_fixture.h"
#include "support/script_host.h"

namespace tavix {
namespace {

using test_support::LEFT;
using test_support::ScriptHost;

// One solid-colour cell in the frame layout: per pixel row a mask byte (0: take the sprite
// pixel) and the four plane bytes of the colour.
void fill_cells(uint8_t* data, int cells, uint8_t colour) {
  for (int cell = 0; cell < cells; ++cell)
    for (int row = 0; row < 8; ++row) {
      uint8_t* bytes = data + cell * 40 + row * 5;
      bytes[0] = 0x00;
      for (int plane = 0; plane < 4; ++plane)
        bytes[1 + plane] = (colour >> plane) & 1 ? 0xFF : 0x00;
    }
}

class ActorPickerTest : public test_support::EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    ACTORDATA.assign(ACTOR_DATA_BYTES, 0);
    for (auto& code : ACTORCODE) code = ACTORCODERECORD{-2, 0, 0};
  }

  // Frame number `frame`, w x h cells of one colour, packed after the frames defined so far.
  void frame(int frame, int w, int h, uint8_t colour) {
    ACTORINFO[frame] =
        ACTORINFORECORD{static_cast<int16_t>(w), static_cast<int16_t>(h), next_start_};
    fill_cells(ACTORDATA.data() + next_start_, w * h, colour);
    next_start_ += 40 * w * h;
  }

  static void hero(uint8_t colour) {
    ACTORCODE[0] = ACTORCODERECORD{-3, 0, 0};
    fill_cells(TAVIXSPRITE.data(), 15, colour);
  }

  // Runs the picker: the pointer rests unpressed once, then is pressed at (x, y); the
  // reading after the press is the one that counts; the picker returns on the release.
  static void pick(int x, int y) {
    ScriptHost host;
    host.then(x, y).then(x, y, LEFT).then(x, y, LEFT).then(x, y);
    host.end_when_spent = true;
    SELECTACTORS();
  }

private:
  int32_t next_start_ = 0;
};

TEST_F(ActorPickerTest, AClickSelectsTheTypeShownInItsCellInDefinedOrder) {
  hero(14);
  frame(0, 1, 1, 2);
  // Defined types 0, 2, 4, ..., 60: the n-th cell shows type 2n.
  for (int type = 2; type <= 60; type += 2) ACTORCODE[type] = ACTORCODERECORD{0, 0, 0};
  const struct {
    int x, y;
    int16_t expected;
  } cases[] = {
      {5, 5, 0},     // cell 0, the hero
      {10, 40, 40},  // cell 20: the 21st defined type, not type 20
      {100, 33, 46}, // cell 23
      {639, 479, 7}, // past the last cell: unchanged
      {200, 40, 52}, // cell 26
      {360, 40, 7},  // cell 31, the first empty one
  };
  for (const auto& c : cases) {
    ACTORBUFFER = 7;
    pick(c.x, c.y);
    EXPECT_EQ(ACTORBUFFER, c.expected) << "click at " << c.x << "," << c.y;
  }
  EXPECT_EQ(SELECTEDACTOR[20].X, 0);
  EXPECT_EQ(SELECTEDACTOR[20].Y, 2560);
  EXPECT_EQ(SELECTEDACTOR[21].X, 4);
  EXPECT_EQ(SELECTEDACTOR[31].CODE, 0); // never written
  EXPECT_EQ(SELECTEDACTOR[31].X, 0);
}

// The page starts from a cleared screen: nothing of the level shows between the types.
TEST_F(ActorPickerTest, ThePageShowsNothingButTheTypes) {
  hero(14);
  platform::vga_planes_fill(0, platform::VGA_VISIBLE_BYTES, 15); // colour 15 everywhere
  pick(5, 5);
  for (int y = 0; y < 480; y += 7)
    for (int x = 0; x < 640; x += 5) {
      if (x < 40 && y < 40) continue; // the hero's cell
      ASSERT_EQ(platform::screen_pixel(x, y), 0) << x << "," << y;
    }
}

TEST_F(ActorPickerTest, ThePositionReadAfterThePressCountsAndKeysStayWaiting) {
  hero(14);
  ACTORCODE[9] = ACTORCODERECORD{-1, 0, 0};
  platform::keyboard_push('x');
  ACTORBUFFER = 3;
  ScriptHost host;
  // Pressed on an empty cell, then moved onto cell 1, held there, released over cell 2.
  host.then(200, 200, LEFT).then(40, 10, LEFT).then(70, 10, LEFT).then(70, 10, LEFT).then(70, 10);
  host.end_when_spent = true;
  SELECTACTORS();
  EXPECT_EQ(ACTORBUFFER, 9);
  EXPECT_EQ(platform::keyboard_pending(), 1u);
  EXPECT_EQ(host.mouse_queries, 5) << "returns at the release, not before";
}

TEST_F(ActorPickerTest, HeroAndLargeMainFramesAreCutToTheirCell) {
  hero(14);
  frame(5, 6, 6, 9);
  ACTORCODE[1] = ACTORCODERECORD{5, 0, 0};
  pick(0, 470);
  // Hero: the top four cell rows of 3 columns; the fifth row (pixel rows 32-39) is left out.
  EXPECT_EQ(pixel(0, 0), 14) << "the screen's first byte is the sprite's too";
  EXPECT_EQ(pixel(0, 31), 14);
  EXPECT_EQ(pixel(23, 0), 14);
  EXPECT_EQ(pixel(24, 0), 0);
  EXPECT_EQ(pixel(0, 32), 0);
  // The 6 x 6 frame on cell 1 (x 32-63) shows 4 x 4 cells, drawn whole on the top grid row.
  EXPECT_EQ(pixel(32, 0), 9);
  EXPECT_EQ(pixel(63, 31), 9);
  EXPECT_EQ(pixel(64, 0), 0);
  EXPECT_EQ(pixel(40, 32), 0);
}

TEST_F(ActorPickerTest, TheSecondGridRowDrawsItsTypesInItsOwnCells) {
  hero(14);
  frame(0, 1, 1, 2);
  for (int type = 1; type <= 21; ++type) ACTORCODE[type] = ACTORCODERECORD{0, 0, 0};
  pick(639, 479);
  // Cell 20 (x 0-31, y 32-63) and cell 21 (x 32-63) show type 20 and 21: one cell each.
  EXPECT_EQ(pixel(0, 31), 14); // the hero above
  for (const int x : {0, 7, 32, 39}) {
    EXPECT_EQ(pixel(x, 32), 2) << x;
    EXPECT_EQ(pixel(x, 39), 2) << x;
    EXPECT_EQ(pixel(x, 40), 0) << x;
  }
  EXPECT_EQ(pixel(8, 32), 0);
  EXPECT_EQ(pixel(64, 32), 0) << "cell 22 is empty";
}

TEST_F(ActorPickerTest, HangingAndSecondFramesSpillWithTheViewClippingMarkersAlwaysShow) {
  hero(14);
  frame(1, 1, 6, 10);                         // hanging frame, 6 rows
  frame(2, 6, 3, 12);                         // second frame, 6 x 3
  ACTORCODE[1] = ACTORCODERECORD{1, 0, 3};    // cell 1 (x 32), upside down
  ACTORCODE[2] = ACTORCODERECORD{-1, 2, 0};   // cell 2 (x 64), imposed only
  ACTORCODE[3] = ACTORCODERECORD{-1, 520, 1}; // cell 3 (x 96), marker only
  fill_cells(FONTS[7].data(), 1, 13);
  pick(0, 470);
  // Screen cell rows 0 and 1 lie over the text line under the view's rule.
  EXPECT_EQ(pixel(32, 15), 0);
  EXPECT_EQ(pixel(32, 16), 10);
  EXPECT_EQ(pixel(32, 47), 10); // below its own cell, over cell 21's place
  EXPECT_EQ(pixel(64, 0), 0);   // the second frame's top two rows are skipped the same way
  EXPECT_EQ(pixel(64, 16), 12);
  EXPECT_EQ(pixel(111, 23), 12); // beyond its own cell, into cell 3
  EXPECT_EQ(pixel(96, 0), 13);   // the marker on the top row is drawn
  EXPECT_EQ(pixel(103, 7), 13);
}

} // namespace
} // namespace tavix
