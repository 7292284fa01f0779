#include <gtest/gtest.h>

#include "editor/video/level_view.h"
#include "graphics/tile_store.h"
#include "platform/files.h"
#include "platform/vga.h"
#include "support/video_fixture.h"

namespace tavix::test_support {
namespace {

TEST(TileStoreAddress, CellValuesNameTheirTileOrNothing) {
  struct Case {
    uint16_t value;
    int32_t address;
  } cases[] = {
      {0, 41536},                // solid tile 0
      {8, 41544},                // solid tile 1
      {3, 41536},                // 0.375 rounds down
      {5, 41544},                // 0.625 rounds up
      {4, 41536},                // a tie goes to the even tile (0)
      {12, 41552},               // ... and here to tile 2
      {15992, 41536 + 8 * 1999}, // the last solid tile
      {15995, 41536 + 8 * 1999}, // 1999.375
      {15996, 57536},            // 1999.5 rounds to tile 2000: the row of masked tile 0
      {15999, 57536},
      {16000, 57536},           // masked tile 0
      {16019, 57536},           // 400.475
      {16020, 57536},           // a tie, 400.5, to the even quotient
      {16060, 57536 + 16},      // 401.5 to 402: masked tile 2
      {55960, 57536 + 8 * 999}, // the last masked tile
      {55979, 57536 + 8 * 999},
      {55980, -1}, // 1399.5 rounds to masked tile 1000: nothing
      {65535, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tile_store_address(c.value), c.address) << "value " << c.value;
}

class TileStoreTest : public VideoTest {
protected:
  // Draws a value in view cell (col, row) of the plain map and checks all 64 pixels.
  static int drawn_cell_mismatches(int col, int row, uint16_t value, int (*colour)(int, int, int),
                                   int tile) {
    LEVELDATA[row * LEVEL.XLENGTH + col] = value;
    DRAWLEVEL();
    int wrong = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (pixel(8 * col + x, 16 + 8 * row + y) != colour(tile, x, y)) ++wrong;
    return wrong;
  }
};

// Loading the store leaves no tile file open behind it.
TEST_F(TileStoreTest, LoadingLeavesNoFileOpen) {
  LOADGRAPHICSTOVRAM();
  EXPECT_FALSE(platform::file_is_open());
}

TEST_F(TileStoreTest, BothEndsOfBothStoresDrawTheirOwnPixels) {
  ACTORSON = FALSE;
  EXPECT_EQ(drawn_cell_mismatches(0, 0, 0, solid_colour, 0), 0);
  EXPECT_EQ(drawn_cell_mismatches(79, 0, 15992, solid_colour, 1999), 0);
  EXPECT_EQ(drawn_cell_mismatches(0, 57, 16000, masked_colour, 0), 0);
  // Masked tiles show opaquely: the mask bytes of the file (all "keep") are dropped.
  EXPECT_EQ(drawn_cell_mismatches(79, 57, 55960, masked_colour, 999), 0);
  EXPECT_EQ(platform::vga_write_mode(), 0);
  EXPECT_EQ(platform::vga_map_mask(), 0x0F);
}

TEST_F(TileStoreTest, SolidValueRoundingPastTheLastTileDrawsMaskedTileZero) {
  ACTORSON = FALSE;
  EXPECT_EQ(drawn_cell_mismatches(3, 0, 15996, masked_colour, 0), 0);
  EXPECT_EQ(drawn_cell_mismatches(4, 0, 15999, masked_colour, 0), 0);
}

TEST_F(TileStoreTest, ValueNamingNoTileLeavesTheCellAsItWas) {
  ACTORSON = FALSE;
  DRAWLEVEL();
  LEVELDATA[3] = 55980;
  LEVELDATA[4] = 60000;
  DRAWLEVEL();
  EXPECT_EQ(untouched_mismatches(3, 2), 0);
  EXPECT_EQ(untouched_mismatches(4, 2), 0);
}

} // namespace
} // namespace tavix::test_support
