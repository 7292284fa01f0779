/*
 * Puts the shared globals into their start state. The per-episode file names and codes are kept as
 * flat constant rows, which initialise_globals spreads into the two-dimensional BACKGROUND and
 * MUSIC tables after the reset and the scalar settings. Level counts come from the constants
 * shared with the level naming code.
 */
#include "model/startup.h"

#include "model/globals.h"
#include "model/level_names.h"

namespace tavix {

namespace {

// One row of a flat table: where the record goes, then what it holds. Naming the place in each row
// keeps the result independent of row order, as long as no place is given twice.
struct TableEntry {
  // First index into the target table; it must be below that table's size, as fill_table doesn't
  // check it.
  int entry;
  int EPISODE;
  const char* FILENAME;
  // Meaningful only together with its table: 0x4B stands for a background in one and for a music
  // file in the other.
  uint8_t CODE;
};

// Background files of each episode with the code a level header stores for them.
constexpr TableEntry BACKGROUND_TABLE[] = {
    {1, 1, "bdnewsky.mni", 0x4B}, {1, 2, "bdwierd.mni", 0xC6},  {1, 3, "bdjungle.mni", 0x64},
    {2, 1, "bdforest.mni", 0x4E}, {2, 2, "bdguts.mni", 0xD0},   {2, 3, "bdguts.mni", 0xD0},
    {3, 1, "bdspooky.mni", 0x76}, {3, 2, "bdshrum.mni", 0x49},  {3, 3, "bdcircpc.mni", 0xD9},
    {4, 1, "bdcliff.mni", 0xD5},  {4, 2, "bdpipe.mni", 0xC1},   {4, 3, "bdcrystl.mni", 0xD7},
    {5, 1, "bdice2.mni", 0xD4},   {5, 2, "bdcave.mni", 0xC7},   {5, 3, "bdpipe.mni", 0xC1},
    {6, 1, "bdrocktk.mni", 0xC3}, {6, 2, "bdice.mni", 0x48},    {6, 3, "bdtechms.mni", 0xCA},
    {7, 1, "bdclouds.mni", 0xD2}, {7, 2, "bdcrystl.mni", 0xD7}, {7, 3, "bdbrktec.mni", 0xD1},
    {8, 1, "bdmountn.mni", 0x4F}, {8, 2, "bdmountn.mni", 0x4F}, {8, 3, "bdfutcty.mni", 0x53},
    {9, 1, "bdwierd.mni", 0xC6},  {9, 2, "bdcircut.mni", 0xD8}, {9, 3, "bdstar2.mni", 0xCC},
    {10, 1, "bdstar2.mni", 0xCC}, {10, 2, "bdstar3.mni", 0xCD}, {10, 3, "bdstar3.mni", 0xCD},
    {11, 1, "bdstar3.mni", 0xCD}, {11, 2, "bdstar2.mni", 0xCC}, {11, 3, "", 0},
};

// Music files: one file may carry several codes, and one code several entries.
constexpr TableEntry MUSIC_TABLE[] = {
    {1, 1, "mhappy.mni", 0x40},
    {1, 2, "mcaves.mni", 0x00},
    {1, 3, "measylev.mni", 0x36},
    {2, 1, "mdrums.mni", 0x60},
    {2, 2, "mscarry.mni", 0x08},
    {2, 3, "mscarry.mni", 0x08},
    {3, 1, "mrunaway.mni", 0x19},
    {3, 2, "mbells.mni", 0x5C},
    {3, 3, "mteck4.mni", 0x88},
    {4, 1, "mteck4.mni", 0x88},
    {4, 2, "mteck4.mni", 0x88},
    {4, 3, "mrockit.mni", 0x38},
    {5, 1, "mcaves.mni", 0x00},
    {5, 2, "measy2.mni", 0x70},
    {5, 3, "mteck2.mni", 0x78},
    {6, 1, "mdevo.mni", 0x4B},
    {6, 2, "mtekwrd.mni", 0x2C},
    {6, 3, "mdevo.mni", 0x4D},
    {7, 1, "mdevo.mni", 0x4C},
    {7, 2, "mrunaway.mni", 0x18},
    {7, 3, "mteck2.mni", 0x7D},
    {8, 1, "measy2.mni", 0x70},
    {8, 2, "mbanjo.mni", 0x68},
    {8, 3, "mteck3.mni", 0x82},
    {9, 1, "mzztop.mni", 0x90},
    {9, 2, "", 0},
    {9, 3, "mcircus", 0x20},
    {10, 1, "mdadoda.mni", 0x50},
    {10, 2, "", 0},
    {10, 3, "", 0},
};

// Both array sizes are deduced from the arguments, so adding a row needs no count changed. The
// second index is the episode number itself, 1 to 3, and column 0 isn't written. The row {2, 3,
// "bdguts.mni", 0xD0}, for example, lands in table[2][3].
template <size_t entries, size_t n>
void fill_table(BACKGROUNDRECORD (&table)[entries][4], const TableEntry (&rows)[n]) {
  for (const TableEntry& row : rows) table[row.entry][row.EPISODE] = {row.FILENAME, row.CODE};
}

} // namespace

void initialise_globals() {
  // Must stay first, so that the values set below are laid over the reset state and not wiped by
  // it.
  reset_globals();
  ACTORDATA.assign(ACTOR_DATA_BYTES, 0);
  // Two blank records, at indices 0 and 1; searches of ACTOR start at entry 1.
  ACTOR.assign(2, ACTORRECORD{});
  TAVIX.LEVEL = 1;
  TAVIX.EPISODE = 1;
  VERSION = "1.0";
  ACTORSON = TRUE;
  EDITMODE = TILES;
  brush_outline_on = true; // a window host then takes the user's choice of last time
  // Gives 13, 12 and 12 for episodes 1 to 3; index 0 isn't written here.
  for (int episode = 1; episode <= EPISODES; ++episode)
    NUMBERLEVELS[episode] = EPISODE_LEVEL_COUNTS[episode];
  fill_table(BACKGROUND, BACKGROUND_TABLE);
  fill_table(MUSIC, MUSIC_TABLE);
}

} // namespace tavix
