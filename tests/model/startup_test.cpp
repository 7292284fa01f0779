/*
 * Checks what initialise_globals leaves in the editor's global state: first the starting values
 * before a level is loaded, then the background and music tables. Each test calls it itself and
 * then reads the shared globals directly, so neither relies on the other having run.
 */
#include <gtest/gtest.h>

#include "model/globals.h"
#include "model/startup.h"
#include "support/editor_fixture.h"

namespace tavix {
namespace {

using StartupTest = test_support::EditorTest;

TEST_F(StartupTest, StartStateBeforeTheFirstLevel) {
  initialise_globals();
  EXPECT_EQ(ACTORDATA.size(), 191910u);
  ASSERT_EQ(ACTOR.size(), 2u);
  // The fields are joined with a bitwise OR, which is 0 only when each of them is 0.
  for (const ACTORRECORD& actor : ACTOR) EXPECT_EQ(actor.ID | actor.XPOSITION | actor.YPOSITION, 0);
  EXPECT_EQ(TAVIX.LEVEL, 1);
  EXPECT_EQ(TAVIX.EPISODE, 1);
  EXPECT_EQ(VERSION, "1.0");
  EXPECT_EQ(ACTORSON, TRUE);
  EXPECT_EQ(EDITMODE, TILES);
  EXPECT_EQ(LEVELSAVED, 0);
  EXPECT_EQ(LEVEL.XLENGTH | LEVEL.YLENGTH | LEVEL.NUMBERACTORS | LEVEL.DATASTART, 0);
  EXPECT_EQ(NUMBERLEVELS[1], 13);
  EXPECT_EQ(NUMBERLEVELS[2], 12);
  EXPECT_EQ(NUMBERLEVELS[3], 12);
}

TEST_F(StartupTest, BackgroundAndMusicTables) {
  initialise_globals();
  struct Case {
    // Bound to the table's own entry, so the loop below reads the global and not a copy.
    const BACKGROUNDRECORD& record;
    const char* name;
    uint8_t code;
  };
  // One file name can stand with several codes, as mdevo.mni does with 75, 76 and 77, so name and
  // code are compared separately. Names must match exactly: mcircus is expected without an
  // extension.
  const Case cases[] = {
      {BACKGROUND[1][1], "bdnewsky.mni", 0x4B},
      {BACKGROUND[11][1], "bdstar3.mni", 0xCD},
      {BACKGROUND[1][3], "bdjungle.mni", 0x64},
      {BACKGROUND[11][2], "bdstar2.mni", 0xCC},
      {BACKGROUND[10][3], "bdstar3.mni", 0xCD},
      {BACKGROUND[11][3], "", 0},
      {MUSIC[1][1], "mhappy.mni", 0x40},
      {MUSIC[10][1], "mdadoda.mni", 0x50},
      {MUSIC[1][2], "mcaves.mni", 0x00},
      {MUSIC[9][2], "", 0},
      {MUSIC[10][2], "", 0},
      {MUSIC[10][3], "", 0},
      {MUSIC[9][3], "mcircus", 0x20},
      {MUSIC[6][1], "mdevo.mni", 75},
      {MUSIC[7][1], "mdevo.mni", 76},
      {MUSIC[6][3], "mdevo.mni", 77},
      {MUSIC[7][3], "mteck2.mni", 125},
      {MUSIC[8][3], "mteck3.mni", 0x82},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.record.FILENAME, c.name);
    EXPECT_EQ(c.record.CODE, c.code) << c.name;
  }
  // Entries outside the tables stay blank.
  EXPECT_EQ(BACKGROUND[0][1].FILENAME, "");
  EXPECT_EQ(MUSIC[1][0].FILENAME, "");
}

} // namespace
} // namespace tavix
