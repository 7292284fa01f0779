#include <string>
#include <vector>

#include "editor/base/number_format.h"
#include "model/globals.h"
#include "support/editor_run.h"
#include "support/painting.h"

namespace tavix::test_support {
namespace {

using LevelFileCommandsTest = EditorRunTest;

constexpr const char* STAMP = "mouse 100 100 l\n" EVENT_HANDLED "mouse 100 100\n" EVENT_HANDLED;

void expect_empty_map(const LevelFile& file) {
  for (uint16_t cell : file.map) ASSERT_EQ(cell, 0);
}

TEST_F(LevelFileCommandsTest, LoadRejectsAnswersOutsideTheRanges) {
  ASSERT_EQ(run("key e\nkey l\n"
                "line 0\nline 4\nline x\nline 1.5\nline -1\nline 257\nline  2 \n"
                "line 13\nline 0\nline 1a\nline 1\n" EVENT_HANDLED),
            RAN_OUT);
  EXPECT_EQ(TAVIX.EPISODE, 2);
  EXPECT_EQ(TAVIX.LEVEL, 1);
  EXPECT_EQ(LEVELDATA, level_file("B1.mni").map);
  EXPECT_EQ(EDITMODE, TILES);
  // The text line drawn before the load was cleared with the screen by the load.
  EXPECT_EQ(text_row(1).substr(0, 40), std::string(40, ' '));
}

TEST_F(LevelFileCommandsTest, LoadPromptsStayInPlaceWithoutTheRejectedReply) {
  ASSERT_EQ(run("key l\nline 257\n"), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Select Episode (1-3):");
  ASSERT_EQ(run("key l\nline 1\nline 14\n"), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Select Episode (1-3):1    Select Level:(1-13):");
}

TEST_F(LevelFileCommandsTest, LastLevelOfEpisodeOneIsItsSecondBonusLevel) {
  write_file("bonus2.mni", read_file("C1.mni"));
  ASSERT_EQ(run("key l\nline 1\nline 14\nline 13\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_EQ(TAVIX.LEVEL, 13);
  EXPECT_EQ(LEVELDATA, level_file("bonus2.mni").map);
}

// A level naming an actor type the editor has no picture for is reported on loading, and
// the editor waits for a key before showing it.
TEST_F(LevelFileCommandsTest, LoadReportsUnknownActorsAndWaitsForAKey) {
  const LevelFile original = level_file("B1.mni");
  const std::vector<ACTORRECORD> actors = {ACTORRECORD{}, ACTORRECORD{9, 3, 3}};
  write_file("B1.mni", encode_level_file(original.header, actors, 1, original.map));
  ASSERT_EQ(run("key l\nline 2\nline 1\n" + std::string(SETTLE)), RAN_OUT);
  // The report goes where the text cursor stood, over the text line and the view.
  const std::string report = "!unknown actor " + number_text(9);
  EXPECT_NE(text_row(1).find(report), std::string::npos) << text_row(1);
  EXPECT_EQ(text_row(3).substr(0, 26), "press any key to continue~");

  // The key clears the report away and the level is shown.
  ASSERT_EQ(run("key l\nline 2\nline 1\n" + std::string(SETTLE) + "key x\n" + SETTLE), RAN_OUT);
  EXPECT_EQ(text_row(1).find(report), std::string::npos) << text_row(1);
  EXPECT_EQ(text_row(3).find("press"), std::string::npos) << text_row(3);
  EXPECT_EQ(TAVIX.EPISODE, 2);
  EXPECT_EQ(LEVELDATA, original.map);
}

TEST_F(LevelFileCommandsTest, LoadOffersToSaveAChangedLevelFirst) {
  const LevelFile original = level_file("A1.mni");
  ASSERT_EQ(run(std::string(PAINT_CELL) + "key l\n"), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Save Y/N");
  ASSERT_EQ(run(std::string(PAINT_CELL) + "key l\nline y\n"), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Select Episode (1-3):");
  EXPECT_EQ(level_file("A1.mni").map, painted_cell(original.map, original.header.XLENGTH));
}

TEST_F(LevelFileCommandsTest, SaveAsksAndWritesOnlyOnY) {
  const std::vector<uint8_t> original = read_file("A1.mni");
  struct Case {
    const char* reply;
    bool saved;
  };
  for (const Case& c :
       {Case{"n", false}, Case{"", false}, Case{"yes", false}, Case{"y", true}, Case{"Y", true}}) {
    SCOPED_TRACE(c.reply);
    write_file("A1.mni", original);
    ASSERT_EQ(run(std::string(PAINT_CELL) + "key s\n"), RAN_OUT);
    EXPECT_EQ(text_from(1, 1), "Save Y/N ?");
    ASSERT_EQ(run(std::string(PAINT_CELL) + "key s\nline " + c.reply + "\n"), RAN_OUT);
    if (c.saved) {
      EXPECT_EQ(text_from(1, 1), "Level Saved - Press Any Key");
      ASSERT_EQ(run(std::string(PAINT_CELL) + "key s\nline " + c.reply + "\nkey x\n" EVENT_HANDLED),
                RAN_OUT);
      const LevelFile before = decode_level_file(original.data(), original.size());
      EXPECT_EQ(level_file("A1.mni").map, painted_cell(before.map, before.header.XLENGTH));
      EXPECT_EQ(read_file("A1.mni").size(),
                6 + 2 * level_file("A1.mni").actor_words + 2 * MAP_CELLS);
    } else {
      EXPECT_EQ(read_file("A1.mni"), original);
    }
    EXPECT_EQ(text_row(1).substr(0, 14), "Tavix Edit 1.0");
  }
}

constexpr const char* NEW_LEVEL = "key n\nline 2\n" EVENT_HANDLED;

TEST_F(LevelFileCommandsTest, SaveAsAsksForEpisodeAndLevelOfANewLevel) {
  ASSERT_EQ(
      run(std::string(NEW_LEVEL) + "key s\nline 0\nline 4\nline 2\nline 13\nline 0\n" + SETTLE +
          "dump asking.json\nline 12\n" + SETTLE + "dump saved.json\nkey x\n" + SETTLE),
      RAN_OUT);
  EXPECT_EQ(dump_text("asking.json", 1), "Save As: Episode:2   Level (1-12):");
  EXPECT_EQ(dump_field("asking.json", "level"), "0");
  EXPECT_EQ(dump_text("saved.json", 1), "Level Saved - Press Any Key");
  EXPECT_EQ(TAVIX.EPISODE, 2);
  EXPECT_EQ(TAVIX.LEVEL, 12);
  const std::vector<uint8_t> bytes = read_file("bonus4.mni");
  ASSERT_EQ(bytes.size(), 6u + 2 * MAP_CELLS);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6),
            (std::vector<uint8_t>{0, 0, 0x00, 0x01, 0, 0})); // width 256, no actors
  expect_empty_map(level_file("bonus4.mni"));
  EXPECT_EQ(text_row(1).substr(0, 14), "Tavix Edit 1.0");
}

// The lowest and the highest answer of each range are taken as well.
TEST_F(LevelFileCommandsTest, SaveAsTakesTheEndsOfBothRanges) {
  struct Case {
    const char* episode;
    const char* level;
    const char* file;
  };
  for (const Case& c :
       {Case{"1", "1", "A1.mni"}, Case{"1", "13", "bonus2.mni"}, Case{"3", "12", "bonus6.mni"}}) {
    SCOPED_TRACE(c.file);
    ASSERT_EQ(run(std::string(NEW_LEVEL) + "key s\nline " + c.episode + "\nline " + c.level + "\n" +
                  SETTLE + "key x\n" + SETTLE),
              RAN_OUT);
    EXPECT_EQ(TAVIX.EPISODE, std::stoi(c.episode));
    EXPECT_EQ(TAVIX.LEVEL, std::stoi(c.level));
    ASSERT_EQ(read_file(c.file).size(), 6u + 2 * MAP_CELLS);
    expect_empty_map(level_file(c.file));
  }
}

// After save-as the level has its number: the next "S" is the plain save.
TEST_F(LevelFileCommandsTest, SaveAfterSaveAsAsksPlainly) {
  ASSERT_EQ(run(std::string(NEW_LEVEL) + "key s\nline 3\nline 5\nkey x\nkey s\n"), RAN_OUT);
  EXPECT_EQ(text_from(1, 1), "Save Y/N ?");
}

// A block copied from the map and stamped elsewhere with a held, moving button is one
// stroke: undo, once or twice, puts back the map from before the stroke.
TEST_F(LevelFileCommandsTest, UndoTakesBackAWholeStroke) {
  const std::string stroke = "mouse 0 16 r\n" EVENT_HANDLED "mouse 40 56 r\n" EVENT_HANDLED
                             "mouse 40 56\n" EVENT_HANDLED // 5 x 5 block
                             "key right\n" EVENT_HANDLED "mouse 200 200 l\n" EVENT_HANDLED
                             "mouse 300 300 l\n" EVENT_HANDLED "mouse 300 300\n" EVENT_HANDLED;
  ASSERT_EQ(run(stroke), RAN_OUT);
  const auto stamped = LEVELDATA;
  ASSERT_NE(stamped, level_file("A1.mni").map);
  for (const char* undo :
       {"key u\n" EVENT_HANDLED, "key u\n" EVENT_HANDLED "key u\n" EVENT_HANDLED}) {
    SCOPED_TRACE(undo);
    ASSERT_EQ(run(stroke + undo), RAN_OUT);
    EXPECT_EQ(LEVELDATA, level_file("A1.mni").map);
  }
}

// The view shows the map undo put back, not the stamped tiles.
TEST_F(LevelFileCommandsTest, UndoRedrawsTheView) {
  const std::string copy = "mouse 0 16 r\n" EVENT_HANDLED "mouse 16 32 r\n" EVENT_HANDLED
                           "mouse 16 32\n" EVENT_HANDLED; // 3 x 3 block
  ASSERT_EQ(run("mouse 100 100\n" EVENT_HANDLED), RAN_OUT);
  const std::vector<uint8_t> unchanged = view_pixels();
  ASSERT_EQ(run(copy + STAMP), RAN_OUT);
  ASSERT_TRUE(view_pixels() != unchanged);
  ASSERT_EQ(run(copy + STAMP + "key u\n" EVENT_HANDLED), RAN_OUT);
  EXPECT_TRUE(view_pixels() == unchanged);
}

} // namespace
} // namespace tavix::test_support
