#include <array>
#include <string>
#include <vector>

#include "model/globals.h"
#include "platform/mouse.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

using QuitCommandTest = EditorRunTest;

// A left click in TILES mode stamps the (empty) brush: the map is unchanged, but the level
// counts as changed.
constexpr const char* STAMP = "mouse 100 100 l\n" EVENT_HANDLED "mouse 100 100\n" EVENT_HANDLED;

TEST_F(QuitCommandTest, EscAndQAskAndOnlyYEnds) {
  struct Case {
    const char* key;
    const char* reply;
    int status;
  };
  const Case cases[] = {
      {"esc", "y", ENDED}, {"q", "Y", ENDED},     {"Q", " y ", ENDED},   {"esc", "n", RAN_OUT},
      {"q", "", RAN_OUT},  {"q", "yes", RAN_OUT}, {"esc", "Q", RAN_OUT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " then '" + c.reply + "'");
    // The key after the reply leaves the exit screen, or reaches the main loop, where "x"
    // is no command.
    ASSERT_EQ(run(std::string("key ") + c.key + "\nline " + c.reply + "\nkey x\n" EVENT_HANDLED),
              c.status);
    if (c.status == RAN_OUT) {
      EXPECT_EQ(text_row(1).substr(0, 37), "Tavix Edit 1.0      Edit Mode: Tiles ");
      EXPECT_EQ(text_from(1, 60), "Press H For Help");
    }
  }
}

TEST_F(QuitCommandTest, PromptIsQuitYNOnAClearedLine) {
  ASSERT_EQ(run("key q\n"), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Quit Y/N");
}

TEST_F(QuitCommandTest, ExitScreenShowsTheCreditsWithTheContactAddress) {
  ASSERT_EQ(run("key q\nline y\n"), RAN_OUT); // waiting on the exit screen
  const std::string first = text_from(1, 1);
  const std::string lead = "Tavix Edit 1.0 by Brenwick (";
  ASSERT_EQ(first.substr(0, lead.size()), lead);
  ASSERT_EQ(first.back(), ')');
  const std::string address = first.substr(lead.size(), first.size() - lead.size() - 1);
  EXPECT_NE(address.find('@'), std::string::npos);
  EXPECT_EQ(text_from(2, 1), "Special thanks to Holvane for graphics code");
  EXPECT_EQ(text_from(3, 1), "Please send any bug reports, suggestions etc to " + address);
  EXPECT_EQ(text_from(4, 1), "");
  EXPECT_EQ(text_from(5, 1), "press any key to end");
  EXPECT_FALSE(platform::mouse_pointer_visible());
}

// The save is offered exactly while the level differs from what was loaded: background and
// music count, a stroke undone does not, and a changed new level is offered too.
TEST_F(QuitCommandTest, SaveIsOfferedExactlyForAChangedLevel) {
  struct Case {
    const char* name;
    std::string before;
    bool offered;
  };
  const Case cases[] = {
      {"unchanged", "", false},
      {"stamped", PAINT_CELL, true},
      {"an empty brush stamped", STAMP, false},
      {"actor placed", "key e\n" + std::string(STAMP), true},
      {"only undo", "key u\n", false},
      {"stamped and undone", PAINT_CELL + std::string("key u\n" EVENT_HANDLED), false},
      {"stamped, undone and redone",
       PAINT_CELL + std::string("key u\n" EVENT_HANDLED "key r\n" EVENT_HANDLED), true},
      {"only background and music", "key 5\nline 3\nkey 6\nline 2\n", true},
      {"new level", "key n\nline 1\n", false},
      {"new level, stamped", PICK_TILE_41 + std::string("key n\nline 1\n") + STAMP, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int status = run(c.before + "key q\nline y\n");
    if (c.offered) {
      ASSERT_EQ(status, RAN_OUT);
      EXPECT_EQ(text_from(1, 1), "Save Y/N"); // the quit reply's echo is gone
    } else {
      ASSERT_EQ(status, RAN_OUT);
      EXPECT_EQ(text_from(1, 1).substr(0, 15), "Tavix Edit 1.0 "); // the exit screen
    }
  }
}

TEST_F(QuitCommandTest, SaveBeforeQuittingWritesTheLevelThenShowsTheExitScreen) {
  const std::vector<uint8_t> original = read_file("A1.mni");
  EXPECT_EQ(run(std::string(PAINT_CELL) + "key q\nline y\nline y\nkey x\n"), ENDED);
  const LevelFile before = decode_level_file(original.data(), original.size());
  const LevelFile saved = level_file("A1.mni");
  EXPECT_EQ(read_file("A1.mni").size(), 6 + 2 * saved.actor_words + 2 * MAP_CELLS);
  EXPECT_EQ(saved.header.XLENGTH, before.header.XLENGTH);
  EXPECT_EQ(saved.actors.size(), before.actors.size());
  EXPECT_EQ(saved.map, painted_cell(before.map, before.header.XLENGTH));

  // Painted on another cell, then not saved: the file is the one saved before.
  const std::vector<uint8_t> first_save = read_file("A1.mni");
  EXPECT_EQ(run(std::string(PAINT_CELL) + "mouse 300 300 l\n" EVENT_HANDLED
                                          "mouse 300 300\n" EVENT_HANDLED
                                          "key q\nline y\nline n\nkey x\n"),
            ENDED);
  EXPECT_EQ(read_file("A1.mni"), first_save);
}

} // namespace
} // namespace tavix::test_support

namespace tavix::test_support {
namespace {

// A changed new level is not lost: quitting or loading offers the save, and "Y" asks for
// the episode and level as "S" does for a new level, writes it there and goes on.
TEST_F(QuitCommandTest, ChangedNewLevelIsSavedThroughTheSaveAsPrompts) {
  const std::string new_level = PICK_TILE_41 + std::string("key n\nline 1\n" EVENT_HANDLED) + STAMP;
  for (const char* leave : {"key q\nline y\n", "key l\n"}) {
    SCOPED_TRACE(leave);
    ASSERT_EQ(run(new_level + leave), RAN_OUT);
    EXPECT_EQ(text_from(1, 1), "Save Y/N");
    ASSERT_EQ(run(new_level + leave + "line y\n"), RAN_OUT);
    EXPECT_EQ(text_from(1, 1), "Save As: Episode:");
  }
  EXPECT_EQ(run(new_level + "key q\nline y\nline y\nline 2\nline 3\n" + SETTLE + "key x\n"), ENDED);
  std::array<uint16_t, MAP_CELLS> expected{};
  EXPECT_EQ(level_file("B3.mni").map, painted_cell(expected, 512));
}

// "N" with unsaved changes asks first, as "L" does: "Y" saves them, anything else lets them go.
TEST_F(QuitCommandTest, NewLevelOffersToSaveUnsavedChangesFirst) {
  const std::vector<uint8_t> original = read_file("A1.mni");
  ASSERT_EQ(run(std::string(PAINT_CELL) + "key n\n"), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Save Y/N");
  for (const char* reply : {"y", "n"}) {
    SCOPED_TRACE(reply);
    write_file("A1.mni", original);
    ASSERT_EQ(run(std::string(PAINT_CELL) + "key n\nline " + reply + "\nline 2\n" + SETTLE),
              RAN_OUT);
    EXPECT_EQ(LEVEL.XLENGTH, 256) << "the new level follows";
    const LevelFile before = decode_level_file(original.data(), original.size());
    EXPECT_EQ(level_file("A1.mni").map,
              *reply == 'y' ? painted_cell(before.map, before.header.XLENGTH) : before.map);
  }
  ASSERT_EQ(run(EDITOR_STARTED + std::string("key n\n")), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Select Dimensions (WidthXHeight):") << "nothing to save: no question";
}

} // namespace
} // namespace tavix::test_support
