/*
 * Checks loading and saving of level files: the bytes written, the globals filled, and what stays
 * untouched when either fails. Files are built word by word, then loaded into LEVEL, LEVELDATA and
 * ACTOR, or written from them by SAVELEVEL under the name that TAVIX selects. ACTOR keeps a blank
 * entry 0, so its size is one more than the number of actors. Tests preset the globals to values
 * that the call must change or keep, so a stale value shows.
 */
#include <gtest/gtest.h>

#include "editor/level/level_file.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_format.h"
#include "model/startup.h"
#include "platform/machine.h"
#include "support/data_files.h"
#include "support/level_fixture.h"

namespace tavix {
namespace {

using test_support::KeyHost;
using test_support::raw_level;

// A map whose every word differs from its neighbours, so a misplaced offset shows.
std::vector<uint16_t> pattern_map(size_t cells = MAP_CELLS) {
  std::vector<uint16_t> map(cells);
  // The first term climbs in steps of 8 to 15992, and every second run of 2000 cells adds 16000.
  // Cell 1999 holds 15992, cell 2000 holds 16000 and cell 4000 holds 0 again. The largest value,
  // 31992, fits a word.
  for (size_t k = 0; k < cells; ++k)
    map[k] = static_cast<uint16_t>(8 * (k % 2000) + (k / 2000 % 2) * 16000);
  return map;
}

// Joins the words that follow the header in file order: actors first, three words each (type, x,
// y), then the map.
std::vector<uint16_t> concat(std::vector<uint16_t> actors, const std::vector<uint16_t>& map) {
  actors.insert(actors.end(), map.begin(), map.end());
  return actors;
}

class LevelFileTest : public test_support::LevelTest {};

TEST_F(LevelFileTest, LoadThenSaveReproducesTheFile) {
  struct Case {
    const char* what;
    uint8_t episode, level;
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The fourth argument of raw_level counts actor words, not actors: 6 words are two actors, 9 are
  // three.
  const Case cases[] = {
      {"no actors", 1, 1, "A1.mni", raw_level(0x4B, 0x40, 512, 0, pattern_map())},
      {"two actors", 2, 5, "B5.mni",
       raw_level(0xC6, 0x00, 256, 6, concat({0, 3, 60, 32, 7, 8}, pattern_map()))},
      {"unknown and hero types", 3, 12, "bonus6.mni",
       raw_level(0xD9, 0x20, 64, 9,
                 concat({0, 1, 2, 9, 400, 3, 295, uint16_t(-3), 511}, pattern_map()))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(c.name, c.bytes);
    // TAVIX takes the level first and the episode second, the reverse of the case table.
    TAVIX = {c.level, c.episode};
    SELECTLEVEL();
    LEVELSAVED = FALSE;
    ASSERT_TRUE(SAVELEVEL());
    EXPECT_EQ(read_file(c.name), c.bytes);
    EXPECT_EQ(LEVELSAVED, TRUE);
    // Loading leaves a byte offset in LEVEL.DATASTART and saving leaves a word count, so the
    // second save starts from a different header than the first.
    ASSERT_TRUE(SAVELEVEL()); // twice in a row: the same bytes
    EXPECT_EQ(read_file(c.name), c.bytes);
  }
}

TEST_F(LevelFileTest, LoadFillsHeaderMapAndActors) {
  struct Case {
    uint16_t count;
    int actors;
    uint16_t datastart;
    size_t mapcells; // words of map present in the file
  };
  // The map starts at byte 6 + 2 * count, so 5 words give 16. Counts that are no multiple of 3 go
  // to the nearest whole actor: 4 words make one, 5 make two. The last case ends after 1000 map
  // words, and the cells beyond must read 0.
  const Case cases[] = {{0, 0, 6, MAP_CELLS},
                        {6, 2, 18, MAP_CELLS},
                        {4, 1, 14, MAP_CELLS},
                        {5, 2, 16, MAP_CELLS},
                        {6, 2, 18, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.count << ", map cells " << c.mapcells);
    std::vector<uint16_t> words;
    for (uint16_t i = 0; i < c.count; ++i) words.push_back(uint16_t(32 + i));
    const std::vector<uint16_t> map = pattern_map(c.mapcells);
    write_file("A1.mni", raw_level(0xD5, 0x88, 256, c.count, concat(words, map)));
    // Old contents that no case expects, so cells or actors left over from before the load are
    // noticed.
    LEVELDATA.fill(0xFFFF);
    ACTOR.assign(7, ACTORRECORD{5, 5, 5});
    LEVELSAVED = FALSE;
    LOADLEVEL("A1.mni");

    EXPECT_EQ(LEVELSAVED, TRUE);
    EXPECT_EQ(LEVEL.BACKGROUND, 0xD5);
    EXPECT_EQ(LEVEL.MUSIC, 0x88);
    EXPECT_EQ(LEVEL.XLENGTH, 256);
    EXPECT_EQ(LEVEL.YLENGTH, 128);
    EXPECT_EQ(LEVEL.DATASTART, c.datastart);
    EXPECT_EQ(LEVEL.NUMBERACTORS, c.actors);
    ASSERT_EQ(ACTOR.size(), size_t(c.actors) + 1);
    EXPECT_EQ(ACTOR[0].ID, 0);
    EXPECT_EQ(ACTOR[0].XPOSITION, 0);
    if (c.actors > 0) {
      EXPECT_EQ(ACTOR[1].ID, 32);
    }
    // Samples the map in steps of 997. In the short file, cells 0 and 997 come from the file and
    // those from 1994 on must be 0. The last cell gets its own check.
    for (size_t k = 0; k < MAP_CELLS; k += 997)
      EXPECT_EQ(LEVELDATA[k], k < c.mapcells ? map[k] : 0) << k;
    EXPECT_EQ(LEVELDATA[MAP_CELLS - 1], c.mapcells == MAP_CELLS ? map.back() : 0);
  }
}

TEST_F(LevelFileTest, SelectLevelUsesBonusNamesAndResetsTheView) {
  struct Case {
    uint8_t episode, level;
    const char* name;
  };
  // Where the bonus names begin depends on the episode: level 11 is A11 in episode 1 but bonus3 in
  // episode 2.
  const Case cases[] = {
      {1, 12, "bonus1.mni"}, {1, 11, "A11.mni"}, {3, 10, "C10.mni"}, {2, 11, "bonus3.mni"}};
  // Each file gets its own width, 101 upwards, so XLENGTH tells which file was really loaded.
  uint16_t width = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file(c.name, raw_level(0, 0, ++width, 0, {}));
    TAVIX = {c.level, c.episode};
    LEVELPOSITION = {20, 15};
    SELECTLEVEL();
    EXPECT_EQ(LEVEL.XLENGTH, width);
    EXPECT_EQ(LEVELPOSITION.X, 0);
    EXPECT_EQ(LEVELPOSITION.Y, 0);
  }
}

TEST_F(LevelFileTest, MissingOrEmptyLevelKeepsTheOldOne) {
  struct Case {
    const char* what;
    bool empty_file_there;
  };
  for (const Case& c : {Case{"missing", false}, Case{"empty", true}}) {
    SCOPED_TRACE(c.what);
    // One actor of type 33 at (4, 5), then a map whose first word is 77. These must survive the
    // failed load.
    write_file("A1.mni", raw_level(0x4B, 0x40, 128, 3, {33, 4, 5, 77}));
    LOADLEVEL("A1.mni");
    if (c.empty_file_there) write_file("A2.mni", {});
    LEVELSAVED = FALSE;
    const int waits_before = keys.waits;
    LOADLEVEL("A2.mni");

    // In the empty case the file was written just above, so the load itself must have removed it.
    EXPECT_FALSE(file_exists("A2.mni"));
    EXPECT_EQ(keys.waits, waits_before + 1);
    EXPECT_EQ(LEVELSAVED, TRUE);
    EXPECT_EQ(LEVEL.XLENGTH, 128);
    EXPECT_EQ(LEVEL.NUMBERACTORS, 1);
    EXPECT_EQ(ACTOR[1].ID, 33);
    EXPECT_EQ(LEVELDATA[0], 77);
    // The message is read from the screen as it stood when the key was awaited, since it is gone
    // once the load returns.
    EXPECT_EQ(keys.rows_at_wait[1].substr(0, 31), "File Not Found - Press any key ");
    EXPECT_EQ(text_row(1).substr(0, 14), "Tavix Edit 1.0"); // the text line is back
  }
}

TEST_F(LevelFileTest, SaveSkipsDeletedEntriesAndKeepsTheList) {
  TAVIX = {12, 3};
  LEVEL.XLENGTH = 512;
  LEVEL.NUMBERACTORS = 3;
  // Entry 0 is the blank one, and ID -1 marks entry 2 as deleted. Two live actors remain, so the
  // file counts 6 words while the list in memory keeps its three entries.
  ACTOR = {{}, {32, 1, 2}, {-1, 3, 4}, {70, 5, 6}};
  LEVELDATA[0] = 16000;

  ASSERT_TRUE(SAVELEVEL());
  std::vector<uint16_t> expected = {32, 1, 2, 70, 5, 6, 16000};
  expected.resize(6 + MAP_CELLS, 0);
  EXPECT_EQ(read_file("bonus6.mni"), raw_level(0, 0, 512, 6, expected));
  EXPECT_EQ(LEVEL.NUMBERACTORS, 3);
  EXPECT_EQ(ACTOR.size(), 4u);
  EXPECT_EQ(ACTOR[2].ID, -1);
  EXPECT_EQ(LEVEL.DATASTART, 6); // the word count just written

  // Reloading closes the gap: type 70 moves from entry 3 to entry 2.
  LOADLEVEL("bonus6.mni");
  ASSERT_EQ(LEVEL.NUMBERACTORS, 2);
  EXPECT_EQ(ACTOR[2].ID, 70);
}

TEST_F(LevelFileTest, SaveReplacesLongerFilesAndLeftoverTempFiles) {
  TAVIX = {1, 1};
  // Longer than any level saved here, so old bytes left past the new end would show in the size.
  write_file("A1.mni", std::vector<uint8_t>(200000, 0xAB));
  write_file(".A1.mni.0badf00d.tavix-save", std::vector<uint8_t>(200000, 0xCD)); // a killed save's
  write_file("A1.tmp", std::vector<uint8_t>(7, 0xCD));                           // the user's own
  ASSERT_TRUE(SAVELEVEL());
  EXPECT_EQ(read_file("A1.mni").size(), 65540u);
  EXPECT_FALSE(file_exists(".A1.mni.0badf00d.tavix-save"));
  EXPECT_EQ(read_file("A1.tmp"), std::vector<uint8_t>(7, 0xCD));
}

// A disk that refuses the write is in failed_save_posix_test.cpp (and its Windows
// counterparts in failed_save_win32_test.cpp).
TEST_F(LevelFileTest, FailedSaveLeavesTheOldFileAndNoTempFile) {
  // One actor too many makes the save fail whatever the disk allows.
  const int live_actors = MAX_SAVED_ACTORS + 1; // more than a file can count
  const std::vector<uint8_t> old = raw_level(0x4B, 0x40, 512, 0, pattern_map());
  write_file("A1.mni", old);
  TAVIX = {1, 1};
  LEVEL.NUMBERACTORS = static_cast<int16_t>(live_actors);
  ACTOR.assign(live_actors + 1, ACTORRECORD{32, 1, 1});
  // A marker value: a refused save must not leave its word count here.
  LEVEL.DATASTART = 1234;
  LEVELSAVED = FALSE;
  EXPECT_FALSE(SAVELEVEL());
  EXPECT_EQ(read_file("A1.mni"), old);
  for (const auto& entry : std::filesystem::directory_iterator(dir()))
    EXPECT_EQ(entry.path().filename(), "A1.mni") << "left behind";
  EXPECT_EQ(LEVELSAVED, FALSE);
  EXPECT_EQ(LEVEL.NUMBERACTORS, live_actors);
  EXPECT_EQ(LEVEL.DATASTART, 1234);
}

TEST_F(LevelFileTest, ForeignFilesLoadAndCheckSafely) {
  for (const test_support::ForeignLevel& c : test_support::foreign_levels()) {
    if (c.bytes.empty()) continue; // an empty file counts as missing (open_existing_file)
    SCOPED_TRACE(c.what);
    // Every case reuses the same name and globals, so each load must fully replace the sizes left
    // by the one before.
    write_file("C3.mni", c.bytes);
    LOADLEVEL("C3.mni");
    EXPECT_EQ(LEVEL.YLENGTH, c.height);
    EXPECT_EQ(LEVEL.NUMBERACTORS, c.actors);
    EXPECT_EQ(ACTOR.size(), size_t(c.actors) + 1);
  }
}

} // namespace
} // namespace tavix
