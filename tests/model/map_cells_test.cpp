// Where a map cell lives: inside the grid and with storage, or nowhere.
#include <gtest/gtest.h>

#include "model/globals.h"
#include "model/map_cells.h"
#include "support/editor_fixture.h"

namespace tavix {
namespace {

class MapCellsTest : public test_support::EditorTest {};

TEST_F(MapCellsTest, OnlyGridCellsWithStorageHaveAnIndex) {
  const struct {
    uint16_t width, height;
    int32_t x, y, index;
  } cases[] = {
      {512, 64, 0, 0, 0},        {512, 64, 511, 0, 511},      {512, 64, 0, 63, 32256},
      {512, 64, 510, 63, 32766}, {512, 64, 511, 63, -1}, // the last grid cell has no storage
      {512, 64, 512, 0, -1},     {512, 64, 0, 64, -1},        {512, 64, -1, 0, -1},
      {512, 64, 0, -1, -1},      {64, 512, 63, 511, -1},      {64, 512, 62, 511, 32766},
      {1024, 32, 1023, 31, -1},  {1024, 32, 1023, 30, 31743}, // a foreign width
  };
  for (const auto& c : cases) {
    LEVEL.XLENGTH = c.width;
    LEVEL.YLENGTH = c.height;
    EXPECT_EQ(map_cell_index(c.x, c.y), c.index) << c.width << " wide, cell " << c.x << "," << c.y;
  }
}

TEST_F(MapCellsTest, ACellWithoutStorageReadsZero) {
  LEVEL.XLENGTH = 512;
  LEVEL.YLENGTH = 64;
  LEVELDATA.fill(77);
  EXPECT_EQ(map_cell_value(510, 63), 77);
  EXPECT_EQ(map_cell_value(511, 63), 0);
}

} // namespace
} // namespace tavix
