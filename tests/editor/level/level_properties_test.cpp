/*
 * Each test plays a script of keys, typed lines and mouse events through the whole editor with
 * run, which returns RAN_OUT once the input is used up, and then inspects the globals and the
 * screen left behind. A script that ends before a page gets its answer leaves that page open for
 * checking, and the same script with the answer added shows what the choice did. Each run starts
 * the editor again, so setup keys are repeated in every script, while files written to the game
 * folder carry over between runs of one test.
 */
#include <string>
#include <vector>

#include "model/globals.h"
#include "model/level_edits.h"
#include "platform/mouse.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

using LevelPropertiesTest = EditorRunTest;

TEST_F(LevelPropertiesTest, NewLevelForEachSize) {
  struct Case {
    const char* answer;
    uint16_t width, height;
  };
  // The four shapes hold the same number of cells, since 512 * 64, 256 * 128, 128 * 256 and 64 *
  // 512 are each 32768. The blank in " 3" checks that a leading space does not spoil the answer.
  const Case cases[] = {{"1", 512, 64}, {"2", 256, 128}, {" 3", 128, 256}, {"4", 64, 512}};
  for (const Case& c : cases) {
    // The click at (100, 100) leaves unsaved work, so "key n" first asks about saving. The first
    // "line n" answers that, and the line after it answers the size question.
    SCOPED_TRACE(c.answer);
    // Scrolled, with a brush copied and an undo copy taken, so that what survives shows.
    ASSERT_EQ(run("key down\n" EVENT_HANDLED "mouse 0 16 r\n" EVENT_HANDLED
                  "mouse 16 32 r\n" EVENT_HANDLED "mouse 16 32\n"
                  "mouse 100 100 l\n" EVENT_HANDLED "mouse 100 100\n" EVENT_HANDLED
                  "key n\nline n\nline " +
                  std::string(c.answer) + "\n" EVENT_HANDLED),
              RAN_OUT);
    EXPECT_EQ(LEVEL.XLENGTH, c.width);
    EXPECT_EQ(LEVEL.YLENGTH, c.height);
    EXPECT_EQ(LEVEL.NUMBERACTORS, 0);
    EXPECT_EQ(LEVEL.BACKGROUND, 0);
    EXPECT_EQ(LEVEL.MUSIC, 0);
    // Actors are counted from index 1, so a level with none still keeps the unused element 0.
    EXPECT_EQ(ACTOR.size(), 1u);
    for (uint16_t cell : LEVELDATA) ASSERT_EQ(cell, 0);
    // Level 0 stands for a new level that has no number yet; the episode stays the one that was
    // open.
    EXPECT_EQ(TAVIX.LEVEL, 0);
    EXPECT_EQ(TAVIX.EPISODE, 1);
    EXPECT_EQ(LEVELPOSITION.X, 0);
    EXPECT_EQ(LEVELPOSITION.Y, 0);
    EXPECT_EQ(LEVELSAVED, TRUE) << "the new level is unchanged";
    EXPECT_EQ(level_history.undo_steps() + level_history.redo_steps(), 0u)
        << "the old map's strokes";
    // The brush copied with the right button outlives the change of level, unlike the undo steps.
    EXPECT_NE(BUFFER[0], -1);
    EXPECT_EQ(text_row(1).substr(0, 14), "Tavix Edit 1.0");
  }
}

TEST_F(LevelPropertiesTest, NewLevelAsksAgainForAnswersOutsideOneToFour) {
  // Nothing has been changed here, so no save question comes first and all three lines go to the
  // size prompt. The script runs out with the prompt still open, which is why level 1 and its map
  // must be untouched below.
  ASSERT_EQ(run("key n\nline 0\nline 5\nline\n"), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Select Dimensions (WidthXHeight):");
  // Row 2 lies over the level view: only the cells the prompt wrote are text.
  const std::string second = "1 (512X64), 2 (256X128), 3 (128X256), 4 (64X512) ? ";
  // One cell past the prompt is compared too, so a refused digit left on the screen would fail.
  EXPECT_EQ(text_row(2).substr(0, second.size() + 1), second + " ");
  EXPECT_EQ(TAVIX.LEVEL, 1);
  EXPECT_EQ(LEVELDATA, level_file("A1.mni").map);
}

// A narrower new level must not show the old level's tiles beside it.
TEST_F(LevelPropertiesTest, NarrowNewLevelLeavesTheRestOfTheViewBlack) {
  // Answer 4 gives a width of 64 cells of 8 pixels, so the level ends at x = 512 and the view goes
  // on to 639.
  ASSERT_EQ(run("key n\nline 4\n" EVENT_HANDLED), RAN_OUT);
  // The view starts at y = 16, below the first text row. Steps of 7 and 5 share no factor with the
  // 8-pixel cell, so the samples fall on differing offsets inside the cells.
  for (int y = 16; y < 480; y += 7)
    for (int x = 512; x < 640; x += 5) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
}

// The full-screen pages must not stay visible beside (or instead of) a level narrower than
// the view: a foreign width, or width 0, the empty level.
TEST_F(LevelPropertiesTest, PagesLeaveNoTextBesideANarrowLevel) {
  struct Case {
    const char* name;
    const char* command;
  };
  const Case commands[] = {
      {"level information", "key i\nkey x\n"},
      {"background", "key 5\nline 3\n"},
      {"music", "key 6\nline 3\n"},
  };
  for (const uint16_t width : {uint16_t{0}, uint16_t{16}}) {
    // Of the six header bytes only the width, at offset 2, is ever nonzero. The map after it keeps
    // its full MAP_CELLS two-byte cells however narrow the level is.
    std::vector<uint8_t> file = {0, 0, static_cast<uint8_t>(width), 0, 0, 0};
    file.resize(6 + 2 * MAP_CELLS, 0);
    write_file("A1.mni", file);
    for (const Case& c : commands) {
      SCOPED_TRACE(std::string(c.name) + ", width " + std::to_string(width));
      ASSERT_EQ(run(std::string(c.command) + SETTLE), RAN_OUT);
      EXPECT_EQ(text_row(1).substr(0, 14), "Tavix Edit 1.0");
      // Width 16 makes the black area start at x = 128; width 0 makes it start at 0, so the whole
      // view must be black.
      for (int y = 16; y < 480; y += 3)
        for (int x = 8 * width; x < 640; x += 3) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
    }
  }
}

TEST_F(LevelPropertiesTest, LevelInformationShowsSizeBackgroundAndMusic) {
  struct Case {
    const char* name;
    std::string setup;
    const char* height;
    const char* width;
    std::vector<std::string> background; // rows 10, 11, ...
    std::vector<std::string> music;      // rows 20, 21, ...
  };
  // A new level keeps the current episode, so the cases that first load from episode 2 or 3 show
  // how code 0 reads there.
  const Case cases[] = {
      {"width 512, episode 1",
       "key n\nline 1\n",
       "Height:  64",
       "Width:  512",
       {"Background: "},
       {"Music: MCAVES.MNI"}},
      {"width 64, chosen background and music",
       "key n\nline 4\nkey 5\nline 1\nkey 6\nline 6\n",
       "Height:  512",
       "Width:  64",
       {"Background: BDNEWSKY.MNI"},
       {"Music: MDEVO.MNI"}},
      {"episode 2 music code 0",
       "key l\nline 2\nline 1\nkey n\nline 2\n",
       "Height:  128",
       "Width:  256",
       {"Background: "},
       {"Music: MCAVES.MNI", " ", " ", " "}},
      {"episode 3 background code 0",
       "key l\nline 3\nline 1\nkey n\nline 3\n",
       "Height:  256",
       "Width:  128",
       {"Background: ", " ", " "},
       {"Music: "}},
      {"a name with the alphabet's last letter",
       "key n\nline 1\nkey 6\nline 9\n",
       "Height:  64",
       "Width:  512",
       {"Background: "},
       {"Music: MZZTOP.MNI"}},
      {"last entries of both lists",
       "key n\nline 2\nkey 5\nline 11\nkey 6\nline 10\n",
       "Height:  128",
       "Width:  256",
       {"Background: BDSTAR3.MNI"},
       {"Music: MDADODA.MNI"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.setup + "key i\n"), RAN_OUT); // waiting for the key
    EXPECT_EQ(text_from(5, 25), "LEVEL INFORMATION");
    EXPECT_EQ(text_from(6, 25), "=================");
    EXPECT_EQ(text_from(8, 20), c.height);
    EXPECT_EQ(text_from(9, 20), c.width);
    // The backdrop lies behind rows 11-23 from column 21 on; text is painted over it.
    const auto shows = [](int row, int column, const std::string& text) {
      // One cell more than the expected text is taken, to catch a longer name: "Music: MCAVES.MNI"
      // has 17 characters, so 18 cells are read.
      const std::string shown =
          text_row(row).substr(static_cast<size_t>(column - 1), text.size() + 1);
      EXPECT_EQ(shown.substr(0, text.size()), text) << "row " << row;
      EXPECT_TRUE(shown.back() == ' ' || shown.back() == '~') << "row " << row << ": " << shown;
    };
    // The first line follows its label at column 20; later ones are checked from column 1 of the
    // rows below.
    for (size_t i = 0; i < c.background.size(); ++i)
      shows(10 + static_cast<int>(i), i == 0 ? 20 : 1, c.background[i]);
    for (size_t i = 0; i < c.music.size(); ++i)
      shows(20 + static_cast<int>(i), i == 0 ? 20 : 1, c.music[i]);
  }
}

// The backdrop of the level's background code is shown at pixel (160, 160).
TEST_F(LevelPropertiesTest, LevelInformationShowsTheBackdrop) {
  // 32000 bytes make a picture of 320 by 200 pixels at four bits each.
  write_file("bdforest.mni", std::vector<uint8_t>(32000, 0xFF)); // colour 15 everywhere
  ASSERT_EQ(run("key n\nline 1\nkey 5\nline 2\nkey i\n"), RAN_OUT);
  EXPECT_EQ(text_from(10, 20), "Background: BDFOREST.MNI");
  // These are the picture's opposite corners, 160 + 319 = 479 and 160 + 199 = 359. The two points
  // after them lie just outside its left and bottom edges.
  EXPECT_EQ(pixel(160, 160), 15);
  EXPECT_EQ(pixel(479, 359), 15);
  EXPECT_EQ(pixel(159, 200), 0);
  EXPECT_EQ(pixel(300, 360), 0);

  ASSERT_EQ(run("key n\nline 1\nkey 5\nline 2\nkey i\nkey x\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(text_row(1).substr(0, 14), "Tavix Edit 1.0");
}

// The pages hide the pointer; leaving them shows the pointer and the level view as they were.
TEST_F(LevelPropertiesTest, PagesHideThePointerAndGiveBackTheWholeView) {
  ASSERT_EQ(run(SETTLE), RAN_OUT);
  const std::vector<uint8_t> before = view_pixels();
  struct Case {
    const char* name;
    const char* open;  // the page is showing, waiting for an answer
    const char* leave; // the answer
  };
  const Case cases[] = {
      {"background", "key 5\n", "line 3\n"},
      {"music", "key 6\n", "line 3\n"},
      {"level information", "key i\n", "key x\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(std::string(c.open) + SETTLE), RAN_OUT);
    EXPECT_FALSE(platform::mouse_pointer_visible());
    // The page is opened afresh in a new run, since the previous one ended with it still waiting.
    ASSERT_EQ(run(std::string(c.open) + SETTLE + c.leave + SETTLE), RAN_OUT);
    EXPECT_TRUE(platform::mouse_pointer_visible());
    // Neither a new background nor new music may alter the level view, so one baseline serves all
    // three pages.
    EXPECT_TRUE(view_pixels() == before);
    EXPECT_EQ(text_row(1).substr(0, 14), "Tavix Edit 1.0");
  }
}

TEST_F(LevelPropertiesTest, BackgroundChoiceInEpisodeThree) {
  const std::string episode3 = "key l\nline 3\nline 1\n" EVENT_HANDLED "key 5\n";
  // 12 and 0 lie just outside the list of 11, so both are refused and the page stays up to be
  // read.
  ASSERT_EQ(run(episode3 + "line 12\nline 0\n"), RAN_OUT);
  EXPECT_EQ(text_from(5, 25), "SELECT BACKGROUND");
  EXPECT_EQ(text_from(6, 25), "=================");
  EXPECT_EQ(text_from(8, 26), "1  BDJUNGLE.MNI");
  EXPECT_EQ(text_from(17, 26), "10  BDSTAR3.MNI");
  EXPECT_EQ(text_from(18, 26), "11");
  EXPECT_EQ(text_from(20, 25), "Enter Number:");

  struct Case {
    const char* answer;
    uint8_t code;
  };
  // Whether a choice counts as a change depends on the code already in the file: picking that same
  // code again must leave the level marked as saved.
  const uint8_t loaded = level_file("C1.mni").header.BACKGROUND;
  for (const Case& c : {Case{"11", 0}, Case{"1", 100}, Case{"7", 209}}) {
    SCOPED_TRACE(c.answer);
    ASSERT_EQ(run(episode3 + "line 12\nline " + c.answer + "\n" EVENT_HANDLED), RAN_OUT);
    EXPECT_EQ(LEVEL.BACKGROUND, c.code);
    EXPECT_EQ(LEVELSAVED, c.code == loaded ? TRUE : FALSE)
        << "a background the file does not hold is a change";
    EXPECT_EQ(text_row(1).substr(0, 14), "Tavix Edit 1.0");
  }
}

TEST_F(LevelPropertiesTest, MusicChoiceInEpisodeOne) {
  ASSERT_EQ(run("key 6\nline 11\n"), RAN_OUT);
  EXPECT_EQ(text_from(5, 25), "SELECT MUSIC");
  EXPECT_EQ(text_from(8, 26), "1  MHAPPY.MNI");
  EXPECT_EQ(text_from(14, 26), "7  MDEVO.MNI");
  EXPECT_EQ(text_from(17, 26), "10  MDADODA.MNI");
  // The list ends at ten entries here, so 11 is refused.
  EXPECT_EQ(text_from(18, 25), "");

  ASSERT_EQ(run("key 6\nline 11\nline 7\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(LEVEL.MUSIC, 76);
  // If the file already held 76, choosing it would be no change and the check below would prove
  // nothing.
  ASSERT_NE(level_file("A1.mni").header.MUSIC, 76);
  EXPECT_EQ(LEVELSAVED, FALSE) << "a change of music is a change";
}

} // namespace
} // namespace tavix::test_support
