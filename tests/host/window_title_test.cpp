// The window title both window hosts show: the open level's file and the unsaved marker.
#include <gtest/gtest.h>

#include "host/window_title.h"
#include "model/globals.h"
#include "support/editor_fixture.h"

namespace {

using tavix::FALSE;
using tavix::TRUE;

class WindowTitleTest : public tavix::test_support::EditorTest {};

TEST_F(WindowTitleTest, NamesTheOpenLevelAndMarksUnsavedChanges) {
  struct Case {
    uint8_t episode, level, saved;
    const char* title;
  };
  const Case cases[] = {
      {0, 0, TRUE, "Tavix Edit"}, // before start-up chose a level
      {1, 1, TRUE, "Tavix Edit - A1.mni"},
      {1, 1, FALSE, "Tavix Edit - A1.mni *"},
      {3, 10, FALSE, "Tavix Edit - C10.mni *"},
      {2, 12, TRUE, "Tavix Edit - bonus4.mni"},  // the bonus levels' own names
      {2, 0, FALSE, "Tavix Edit - new level *"}, // no file until saved under a number
  };
  for (const Case& c : cases) {
    tavix::TAVIX = {c.level, c.episode};
    tavix::LEVELSAVED = c.saved;
    EXPECT_EQ(host::window_title(), c.title) << int(c.episode) << "/" << int(c.level);
  }
}

} // namespace
