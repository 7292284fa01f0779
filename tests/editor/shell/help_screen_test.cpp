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

// F1 lists every key and button the editor takes, the added ones too, in two columns; the
// help page on "H" stays as it was (above).
TEST_F(HelpScreenTest, F1ListsEveryKey) {
  ASSERT_EQ(run("key f1\n"), RAN_OUT);
  EXPECT_EQ(text_from(3, 33), "Tavix Edit Keys");
  EXPECT_EQ(text_from(4, 33), "===============");
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"Arrows", "Scroll the view"},
      {"Left button", "Stamp brush, place actor"},
      {"Right button", "Take block, remove actor"},
      {"1", "Solid tiles"},
      {"2", "Masked tiles"},
      {"3", "Actors"},
      {"4", "Block library"},
      {"5", "Change background"},
      {"6", "Change music"},
      {"E", "Edit mode (Tiles/Actors)"},
      {"A", "Draw actors on/off"},
      {"C", "Copy actor at the mouse"},
      {"D", "Move actor at the mouse"},
      {"F", "Fill region with brush"},
      {"B", "Box fill (drag left)"},
      {"7", "Blocks carry actors"},
      {"V", "Brush outline on/off"},
      {"U  Ctrl+Z", "Undo the last change"},
      {"R  Ctrl+Y", "Redo what was undone"},
      {"O", "Overview of the map"},
      {"G", "Find tile or actor"},
      {"I", "Level information"},
      {"N", "New level"},
      {"L", "Load level"},
      {"S", "Save level"},
      {"T", "Save, then test run"},
      {"H", "Help"},
      {"F1", "This list of keys"},
      {"Esc  Q", "Quit the editor"},
  };
  // Down the left column, then the right one.
  const size_t rows = (keys.size() + 1) / 2;
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(keys[i].first);
    const int row = 6 + static_cast<int>(i % rows), column = i < rows ? 3 : 43;
    EXPECT_EQ(text_row(row).substr(static_cast<size_t>(column - 1), 13 + keys[i].second.size()),
              keys[i].first + std::string(13 - keys[i].first.size(), ' ') + keys[i].second);
  }
  EXPECT_EQ(text_from(6 + static_cast<int>(rows) + 1, 3), "Press any key to go back");
  EXPECT_FALSE(platform::mouse_pointer_visible());
}

// Any key leaves either page without reaching the main loop, and the view comes back as it was.
// (The text line differs: it is redrawn without the coordinates, which come back only when
// the pointer enters another cell.)
TEST_F(HelpScreenTest, AnyKeyReturnsToTheSameView) {
  const std::string before_help = "key e\nkey right\n" + std::string(SETTLE);
  ASSERT_EQ(run(before_help), RAN_OUT);
  const std::vector<uint8_t> before = view_pixels();
  for (const char* page : {"h", "f1"}) {
    for (const char* key : {"esc", "h", "down", "q"}) {
      SCOPED_TRACE(std::string(page) + " then " + key);
      ASSERT_EQ(run(before_help + "key " + page + "\nkey " + key + "\n" + SETTLE), RAN_OUT);
      EXPECT_EQ(LEVELPOSITION.Y, 0);
      EXPECT_EQ(text_row(1).substr(0, 37), "Tavix Edit 1.0      Edit Mode: Actors");
      EXPECT_TRUE(platform::mouse_pointer_visible());
      EXPECT_TRUE(view_pixels() == before);
    }
  }
}

// A level narrower than the view leaves the columns beyond it black: nothing of either page
// stays there after the key.
TEST_F(HelpScreenTest, NothingOfAPageStaysBesideANarrowLevel) {
  std::vector<uint8_t> file = {0, 0, 16, 0, 0, 0}; // 16 columns wide, no actors
  file.resize(6 + 2 * MAP_CELLS, 0);
  write_file("A1.mni", file);
  for (const char* page : {"h", "f1"}) {
    SCOPED_TRACE(page);
    ASSERT_EQ(run(std::string(EDITOR_STARTED "key ") + page + "\nkey x\n" + SETTLE), RAN_OUT);
    for (int y = 16; y < 480; y += 2)
      for (int x = 8 * 16; x < 640; x += 2) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
  }
}

} // namespace
} // namespace tavix::test_support
