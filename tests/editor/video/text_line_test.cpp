/*
 * Checks the editor's 80-column text line by driving its printing calls and reading row 1 back as
 * characters. The tests print over earlier output on purpose, so leftovers from a longer text show
 * up. Coordinates depend on state kept between calls: the last pointer cell in CURSORPOS and the
 * view corner in LEVELPOSITION.
 */
#include <string>

#include <gtest/gtest.h>

#include "editor/video/text_line.h"
#include "platform/screen.h"
#include "support/video_fixture.h"

namespace tavix::test_support {
namespace {

class TextLineTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    initialise_globals();
  }
  // Columns 41..59 of the text line: the coordinate field.
  static std::string coordinate_field() { return text_row(1).substr(40, 19); }
};

TEST_F(TextLineTest, RestingLineShowsTitleModeAndHelpAndBlanksALongerModeWord) {
  EDITMODE = ACTORS;
  PRINTTEXT();
  EDITMODE = TILES;
  PRINTTEXT();
  const std::string row = text_row(1);
  EXPECT_EQ(row.substr(0, 14), "Tavix Edit 1.0");
  // The trailing blank is where the last letter of "Actors" stood.
  EXPECT_EQ(row.substr(20, 17), "Edit Mode: Tiles ");
  EXPECT_EQ(row.substr(59, 16), "Press H For Help");
  EXPECT_EQ(row.substr(14, 6) + row.substr(37, 22) + row.substr(75), std::string(33, ' '));
}

TEST_F(TextLineTest, ClearingLeavesTheLastTwoColumnsAndHomesTheCursor) {
  platform::text_locate(1, 1);
  platform::text_print(std::string(80, 'W'));
  CLEARTEXTLINE();
  EXPECT_EQ(text_row(1), std::string(78, ' ') + "WW");
  EXPECT_EQ(platform::text_row(), 1);
  EXPECT_EQ(platform::text_column(), 1);
}

TEST_F(TextLineTest, CoordinatesAppearOnlyWhenThePointerEntersAnotherCell) {
  PRINTTEXT();
  PRINTCOOR(5, 20); // still the start cell (0, 16): nothing
  EXPECT_EQ(coordinate_field(), std::string(19, ' '));
  LEVELPOSITION.X = 10;
  LEVELPOSITION.Y = 30;
  // The view corner is added to the pointer's cell: 10 + 16 / 8 = 12 and 30 + (96 - 16) / 8 = 40.
  // CURSORPOS.Y leaves out the 16 pixel rows above the view, hence 80.
  PRINTCOOR(17, 99); // cell (16, 96): map (12, 40)
  EXPECT_EQ(coordinate_field(), "X,Y: 12 , 40       ");
  EXPECT_EQ(CURSORPOS.X, 16);
  EXPECT_EQ(CURSORPOS.Y, 80);
  PRINTTEXT(); // blanks the field; the same cell does not bring it back
  PRINTCOOR(23, 103);
  EXPECT_EQ(coordinate_field(), std::string(19, ' '));
  // x = 23 is the last pixel of the cell starting at 16, so 24 enters the next one.
  PRINTCOOR(24, 103);
  EXPECT_EQ(coordinate_field(), "X,Y: 13 , 40       ");
}

TEST_F(TextLineTest, ShorterCoordinatesLeaveNoDigitOfLongerOnes) {
  PRINTTEXT();
  LEVELPOSITION.X = 432;
  LEVELPOSITION.Y = 454;
  // The last view cell is (79, 57), giving 432 + 79 and 454 + 57.
  PRINTCOOR(639, 479);
  EXPECT_EQ(coordinate_field(), "X,Y: 511 , 511     ");
  LEVELPOSITION = XY{};
  PRINTCOOR(0, 24);
  EXPECT_EQ(coordinate_field(), "X,Y: 0 , 1         ");
  EXPECT_EQ(text_row(1).substr(59, 16), "Press H For Help");
}

} // namespace
} // namespace tavix::test_support
