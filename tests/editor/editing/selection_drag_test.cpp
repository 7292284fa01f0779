/*
 * Checks how dragging out a selection turns pixel positions into cell-aligned corners, when it
 * redraws, and which outlines it leaves on the screen. Each drag takes its mouse positions from a
 * prepared list that must end with a released button. The redraw callback wipes the screen, so
 * pixels found afterwards belong to the last rectangle drawn.
 */
#include "editor/editing/selection_drag.h"

#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/editor_fixture.h"
#include "support/scripted_mouse.h"

namespace tavix::test_support {
namespace {

constexpr int SELECTION_COLOUR = 5;

class SelectionDragTest : public EditorTest {
protected:
  // Runs the drag from a press point, with a redraw that wipes the screen and counts itself.
  Selection drag(MouseReading press, std::vector<MouseReading> readings) {
    // Must be in place before drag_selection starts, as it supplies the readings that the drag
    // polls.
    ScriptedMouse mouse(std::move(readings));
    const Selection selection =
        drag_selection(static_cast<int16_t>(press.x), static_cast<int16_t>(press.y), [this] {
          platform::screen_clear();
          ++redraws;
        });
    readings_used = mouse.readings_used();
    return selection;
  }
  int redraws = 0;
  size_t readings_used = 0;
};

// The pressed corner rounds down to (96, 96), the moving one up. The first three readings all
// round to (136, 128), and 140 and 138 both round to 144, hence two redraws. The size is (144 -
// 96) / 8 = 6 columns and (128 - 96) / 8 = 4 rows.
TEST_F(SelectionDragTest, RedrawsOnlyWhenTheRoundedCornerChangesAndReleaseGivesTheLastCorner) {
  const Selection s = drag({100, 100}, {{130, 125, RIGHT_BUTTON},
                                        {131, 126, RIGHT_BUTTON},
                                        {135, 121, RIGHT_BUTTON},
                                        {140, 125, RIGHT_BUTTON},
                                        {138, 127, NO_BUTTON}});
  EXPECT_EQ(readings_used, 5u);
  EXPECT_EQ(redraws, 2); // (136, 128), then (144, 128); the release reading changes nothing
  EXPECT_EQ(s.X1, 96);
  EXPECT_EQ(s.Y1, 96);
  EXPECT_EQ(s.X2, 144);
  EXPECT_EQ(s.Y2, 128);
  EXPECT_EQ(selection_columns(s), 6);
  EXPECT_EQ(selection_rows(s), 4);
}

TEST_F(SelectionDragTest, DrawsThreeOutlinesInColourFiveForTheLastCorner) {
  // The count must return to its old value, or the pointer would stay hidden after the drag.
  const int hidden_before = platform::mouse_state().hide_count;
  drag({100, 100}, {{130, 125, RIGHT_BUTTON}, {140, 125, NO_BUTTON}});
  EXPECT_EQ(platform::mouse_state().hide_count, hidden_before);
  // Outlines (96,96)-(144,128), (97,97)-(143,127), (98,98)-(142,126).
  for (int inset = 0; inset < 3; ++inset) {
    EXPECT_EQ(pixel(96 + inset, 110), SELECTION_COLOUR) << inset;
    EXPECT_EQ(pixel(144 - inset, 110), SELECTION_COLOUR) << inset;
    EXPECT_EQ(pixel(120, 96 + inset), SELECTION_COLOUR) << inset;
    EXPECT_EQ(pixel(120, 128 - inset), SELECTION_COLOUR) << inset;
  }
  // 99 is just inside the innermost outline at 98; 95 and 145 are just outside the outermost.
  EXPECT_EQ(pixel(99, 110), 0);
  EXPECT_EQ(pixel(95, 110), 0);
  EXPECT_EQ(pixel(145, 110), 0);
  EXPECT_EQ(pixel(136, 110), 0) << "the rectangle of the earlier corner was wiped";
}

// Each inset adds to the anchor and subtracts from the moving corner, so here the outlines grow
// outwards. The result is still ordered, with the smaller corner in X1 and Y1.
TEST_F(SelectionDragTest, LeftUpwardsDragPutsTheInnerOutlinesOutsideAndOrdersTheCorners) {
  const Selection s = drag({100, 100}, {{70, 85, NO_BUTTON}});
  EXPECT_EQ(s.X1, 72);
  EXPECT_EQ(s.Y1, 88);
  EXPECT_EQ(s.X2, 96);
  EXPECT_EQ(s.Y2, 96);
  // Outlines (96,96)-(72,88), (97,97)-(71,87), (98,98)-(70,86).
  EXPECT_EQ(pixel(72, 92), SELECTION_COLOUR);
  EXPECT_EQ(pixel(71, 92), SELECTION_COLOUR);
  EXPECT_EQ(pixel(70, 92), SELECTION_COLOUR);
  EXPECT_EQ(pixel(98, 92), SELECTION_COLOUR);
  EXPECT_EQ(pixel(84, 86), SELECTION_COLOUR);
  EXPECT_EQ(pixel(73, 92), 0);
}

TEST(CellRounding, AnchorDownCornerUpMultiplesStay) {
  struct Case {
    int16_t pixel, down, up;
  };
  // -3 tells rounding down from cutting towards zero: it must give -8, not 0.
  for (const Case& c : {Case{100, 96, 104}, Case{96, 96, 96}, Case{0, 0, 0}, Case{7, 0, 8},
                        Case{479, 472, 480}, Case{-3, -8, 0}}) {
    EXPECT_EQ(round_down_to_cell(c.pixel), c.down) << c.pixel;
    EXPECT_EQ(round_up_to_cell(c.pixel), c.up) << c.pixel;
  }
}

} // namespace
} // namespace tavix::test_support
