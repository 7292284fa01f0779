// The editor's calls to the mouse driver: the button flags and position of a reading, the
// text-cell placement, showing and hiding, the reset's answer.
#include <gtest/gtest.h>

#include "editor/base/mouse_interface.h"
#include "platform/mouse.h"
#include "support/editor_fixture.h"

namespace tavix {
namespace {

class MouseInterfaceTest : public test_support::EditorTest {};

TEST_F(MouseInterfaceTest, AReadingSetsEveryFlagWhateverItHeldBefore) {
  const struct {
    uint16_t buttons;
    int16_t left, right, centre;
  } cases[] = {
      {0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 1, 0}, {3, 1, 1, 0}, {4, 0, 0, 1},
      {5, 0, 0, 0}, {6, 0, 0, 0}, {7, 0, 0, 0}, // the middle one with another: no flag
  };
  platform::mouse_host_move(123, 45);
  for (const auto& c : cases) {
    platform::mouse_host_buttons(c.buttons);
    int16_t RGT = 1, LFT = 1, CTR = 1, ROW = -1, COL = -1; // left from an earlier reading
    MOUSEINFO(RGT, LFT, CTR, ROW, COL);
    EXPECT_EQ(LFT, c.left) << c.buttons;
    EXPECT_EQ(RGT, c.right) << c.buttons;
    EXPECT_EQ(CTR, c.centre) << c.buttons;
    EXPECT_EQ(ROW, 45) << "ROW receives y";
    EXPECT_EQ(COL, 123) << "COL receives x";
  }
}

TEST_F(MouseInterfaceTest, MovingToATextCellPutsThePointerOnItsTopLeftPixel) {
  const struct {
    int16_t row, column;
    int x, y;
  } cases[] = {{1, 1, 0, 0}, {3, 10, 72, 16}, {60, 80, 632, 472}};
  for (const auto& c : cases) {
    MOVECURSOR(c.row, c.column);
    EXPECT_EQ(platform::mouse_state().x, c.x) << c.row << "," << c.column;
    EXPECT_EQ(platform::mouse_state().y, c.y) << c.row << "," << c.column;
  }
}

TEST_F(MouseInterfaceTest, ShowingAndHidingNestAsTheDriverCountsThem) {
  EXPECT_EQ(MOUSEINI(), -1) << "a driver is present";
  EXPECT_FALSE(platform::mouse_pointer_visible()) << "hidden after the reset";
  SHOWCURSOR();
  EXPECT_TRUE(platform::mouse_pointer_visible());
  HIDECURSOR();
  HIDECURSOR();
  SHOWCURSOR();
  EXPECT_FALSE(platform::mouse_pointer_visible()) << "two hides need two shows";
  SHOWCURSOR();
  EXPECT_TRUE(platform::mouse_pointer_visible());

  platform::mouse_set_present(false);
  EXPECT_EQ(MOUSEINI(), 0) << "no driver";
}

} // namespace
} // namespace tavix
