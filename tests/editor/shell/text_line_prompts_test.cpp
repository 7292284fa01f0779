// Every question and hint of the text line, asked while the main screen shows the pointer's
// coordinates: it stands alone on the line, from column 1, with nothing of the title, the
// mode or the coordinates left beside it. (The test run's prompts are held with its other
// behaviour, in test_run_command_test.cpp.)
#include <string>

#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

using TextLinePromptsTest = EditorRunTest;

// The editor started and the pointer moved over the view: the text cursor stands after the
// coordinates, in the middle of the line.
const std::string POINTED = EDITOR_STARTED "mouse 300 300\n" EVENT_HANDLED;
// A tile taken into the brush, the pointer then on the view.
const std::string PICKED = std::string(PICK_TILE_41) + "mouse 300 300\n" EVENT_HANDLED;
// PAINT_CELL leaves the pointer on the view too; then the level is unsaved.
const std::string PAINTED = std::string(PAINT_CELL) + "mouse 300 300\n" EVENT_HANDLED;

TEST_F(TextLinePromptsTest, EachStandsAloneOnTheClearedLine) {
  struct Case {
    const char* what;
    std::string script;
    const char* row; // the whole first row, without the blanks at its end
  };
  const Case cases[] = {
      {"quit", POINTED + "key q\n" EVENT_HANDLED, "Quit Y/N"},
      {"quit with changes, after the Y", PAINTED + "key q\n" EVENT_HANDLED "line y\nwait 8\n",
       "Save Y/N"},
      {"save", POINTED + "key s\n" EVENT_HANDLED, "Save Y/N ?"},
      {"load", POINTED + "key l\n" EVENT_HANDLED, "Select Episode (1-3):"},
      {"load with changes", PAINTED + "key l\n" EVENT_HANDLED, "Save Y/N"},
      {"load with changes, not saved", PAINTED + "key l\n" EVENT_HANDLED "line n\nwait 8\n",
       "Select Episode (1-3):"},
      // The echo of a long answer reaches past the episode question.
      {"load with changes, a long answer not Y",
       PAINTED + "key l\n" EVENT_HANDLED "line no, leave them as they are\nwait 8\n",
       "Select Episode (1-3):"},
      {"new level", POINTED + "key n\n" EVENT_HANDLED, "Select Dimensions (WidthXHeight):"},
      {"save a new level",
       POINTED + "key n\nline 1\n" EVENT_HANDLED "mouse 310 310\n" EVENT_HANDLED
                 "key s\n" EVENT_HANDLED,
       "Save As: Episode:"},
      {"find", POINTED + "key g\n" EVENT_HANDLED, "Find:"},
      {"box", PICKED + "key b\n" EVENT_HANDLED, "Box - Drag With Left Button   Esc: Cancel"},
      {"fill with an empty brush", POINTED + "key f\n" EVENT_HANDLED,
       "Fill - The Brush Is Empty   Press Any Key"},
      {"overview", POINTED + "key o\n" EVENT_HANDLED,
       "Overview - Click: View There   Key Or Right Button: Back"},
      {"library", POINTED + "key 4\n" EVENT_HANDLED, "LIBRARY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(run(c.script), RAN_OUT);
    EXPECT_EQ(text_from(1, 1), c.row);
  }
}

// Once a command that used the text line is done, the next pass shows the pointer's
// coordinates again, though the pointer stayed on its cell.
TEST_F(TextLinePromptsTest, TheCoordinatesComeBackAfterward) {
  struct Case {
    const char* what;
    std::string script;
    const char* coordinates;
  };
  const std::string on_fountain =
      EDITOR_STARTED "key e\n" EVENT_HANDLED "mouse 234 130\n" EVENT_HANDLED;
  const Case cases[] = {
      {"blocks carry actors", POINTED + "key 7\n" EVENT_HANDLED, "X,Y: 37 , 35"},
      {"fill with an empty brush", POINTED + "key f\n" EVENT_HANDLED "key x\n" EVENT_HANDLED,
       "X,Y: 37 , 35"},
      {"box left with Esc", PICKED + "key b\n" EVENT_HANDLED "key esc\n" EVENT_HANDLED,
       "X,Y: 37 , 35"},
      {"find, no target", POINTED + "key g\nline zz\n" EVENT_HANDLED "key x\n" EVENT_HANDLED,
       "X,Y: 37 , 35"},
      {"find, nothing typed", POINTED + "key g\nline\n" EVENT_HANDLED, "X,Y: 37 , 35"},
      {"move left with Esc", on_fountain + "key d\n" EVENT_HANDLED "key esc\n" EVENT_HANDLED,
       "X,Y: 29 , 14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(run(c.script + EVENT_HANDLED), RAN_OUT);
    EXPECT_EQ(text_row(1).substr(40, 12), c.coordinates) << text_row(1);
  }
}

} // namespace
} // namespace tavix::test_support
