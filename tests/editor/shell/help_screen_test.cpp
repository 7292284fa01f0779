#include <string>
#include <vector>

#include "model/globals.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

using HelpScreenTest = EditorRunTest;

TEST_F(HelpScreenTest, ShowsTheCommandPage) {
  ASSERT_EQ(run("key h\n"), RAN_OUT);
  const std::vector<std::pair<int, std::string>> lines = {
      {5, "Press 1 for Tiles"},
      {6, "Press 2 for MaskTiles"},
      {7, "Press 3 for Actors"},
      {8, "Press 4 for Library"},
      {9, "Press 5 to Change Background"},
      {10, "Press 6 to Change Music"},
      {12, "S - Save Level"},
      {13, "L - Load Level"},
      {14, "N - New Level"},
      {15, "E - Switch Edit Mode (Tiles/Actors)"},
      {16, "A - Turn Draw Actors on/off"},
      {17, "U - Undo last tile change"},
      {18, "I - Level Information"},
      {19, "C - Copy Actor At Mouse Location"},
      {21, "Press ESC to Quit Editor"},
  };
  EXPECT_EQ(text_row(3), std::string(24, ' ') + "Tavix Edit Help" + std::string(41, ' '));
  for (const auto& [row, text] : lines) {
    SCOPED_TRACE(row);
    EXPECT_EQ(text_row(row).substr(0, 14), std::string(14, ' '));
    EXPECT_EQ(text_from(row, 15), text);
  }
  for (int row : {1, 2, 4, 11, 20, 22, 30}) EXPECT_EQ(text_from(row, 1), "") << row;
  EXPECT_FALSE(platform::mouse_pointer_visible());
}

// Any key leaves the page without reaching the main loop, and the view comes back as it was.
// (The text line differs: it is redrawn without the coordinates, which come back only when
// the pointer enters another cell.)
TEST_F(HelpScreenTest, AnyKeyReturnsToTheSameView) {
  const std::string before_help = "key e\nkey right\n" + std::string(SETTLE);
  ASSERT_EQ(run(before_help), RAN_OUT);
  const std::vector<uint8_t> before = view_pixels();
  for (const char* key : {"esc", "h", "down", "q"}) {
    SCOPED_TRACE(key);
    ASSERT_EQ(run(before_help + "key h\nkey " + key + "\n" + SETTLE), RAN_OUT);
    EXPECT_EQ(LEVELPOSITION.Y, 0);
    EXPECT_EQ(text_row(1).substr(0, 37), "Tavix Edit 1.0      Edit Mode: Actors");
    EXPECT_TRUE(platform::mouse_pointer_visible());
    EXPECT_TRUE(view_pixels() == before);
  }
}

} // namespace
} // namespace tavix::test_support
