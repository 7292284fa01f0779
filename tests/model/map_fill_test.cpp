// The fills against small maps drawn as text: each letter a solid tile, '.' tile 0; a
// pattern row's blank is a cell the pattern does not have.
#include "model/map_fill.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/globals.h"
#include "model/map_cells.h"

namespace tavix {
namespace {

using Rows = std::vector<std::string>;

// The letter's character code serves as the tile number, so a drawn 'a' is solid tile 97. '.' has
// to be handled apart because it stands for the value 0, not for the tile of its own code.
uint16_t value_of(char c) { return c == '.' ? 0 : solid_tile_value(c); }

// Undoes value_of by dividing by the step between solid tiles, so a failed comparison prints as a
// readable map. It suits only values that value_of can produce.
char char_of(uint16_t value) {
  return value == 0 ? '.' : static_cast<char>(value / SOLID_VALUE_STEP);
}

// Takes the map's width from the first row, so the drawing needs at least one row and rows of
// equal length. Clearing the storage first keeps cells of an earlier, larger drawing from
// lingering.
void set_map(const Rows& rows) {
  LEVEL.XLENGTH = static_cast<uint16_t>(rows[0].size());
  LEVEL.YLENGTH = static_cast<uint16_t>(rows.size());
  LEVELDATA.fill(0);
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      LEVELDATA[y * rows[0].size() + x] = value_of(rows[y][x]);
}

// Flattens the rows one after another, so they must be equally long for the column count to fit. A
// blank still takes its place as NO_CELL; leaving it out would shift the cells behind it.
TilePattern pattern_of(const Rows& rows) {
  TilePattern pattern;
  pattern.rows = static_cast<int>(rows.size());
  pattern.columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (const std::string& row : rows)
    for (char c : row) pattern.cells.push_back(c == ' ' ? TilePattern::NO_CELL : value_of(c));
  return pattern;
}

// The map after the writes, as text; each written cell must change.
Rows applied(const std::vector<CellWrite>& writes) {
  // Writes are made in order and compared with the map as it then stands, so a fill that listed a
  // cell twice with one value would fail here too.
  for (const CellWrite& write : writes) {
    EXPECT_NE(LEVELDATA[static_cast<size_t>(write.index)], write.value)
        << "a write that changes nothing";
    LEVELDATA[static_cast<size_t>(write.index)] = write.value;
  }
  Rows rows(LEVEL.YLENGTH, std::string(LEVEL.XLENGTH, ' '));
  // Reading through map_cell_value instead of the array keeps this valid for a grid cell without
  // storage, which reads 0 and is drawn as '.'.
  for (int y = 0; y < LEVEL.YLENGTH; ++y)
    for (int x = 0; x < LEVEL.XLENGTH; ++x) rows[y][x] = char_of(map_cell_value(x, y));
  return rows;
}

// The fills work on the global level, so it is reset on both sides of a test: nothing leaks in
// from earlier tests or out to later ones.
class MapFill : public testing::Test {
protected:
  void SetUp() override { reset_globals(); }
  void TearDown() override { reset_globals(); }
};

// The repeat is counted from the pointed cell, with negative offsets wrapping. For "12","34"
// pointed at (1,1), cell (0,0) is one left and one up, which gives column 1, row 1 of the pattern:
// '4'. The last two cases also show that the region is followed through cells that get no write:
// in "1.1" column 2 is reached although column 1 is left alone.
TEST_F(MapFill, RegionFillsTheLikeCellsConnectedSideBySide) {
  const struct {
    const char* what;
    Rows map;
    int x, y;
    Rows pattern;
    Rows expected;
  } cases[] = {
      {"a ring round a hole: the hole and the outside stay",
       {"aaaaa", "abbba", "ab.ba", "abbba"},
       1,
       1,
       {"x"},
       {"aaaaa", "axxxa", "ax.xa", "axxxa"}},
      {"the outside of the ring, reaching every edge of the map",
       {"aaaaa", "abbba", "ab.ba", "abbba"},
       4,
       3,
       {"x"},
       {"xxxxx", "xbbbx", "xb.bx", "xbbbx"}},
      {"diagonal neighbours are not connected", {"a.", ".a"}, 0, 0, {"x"}, {"x.", ".a"}},
      // A wall one cell thick stops the fill whichever way it goes.
      {"a wall to the right", {"a.a"}, 0, 0, {"x"}, {"x.a"}},
      {"a wall to the left", {"a.a"}, 2, 0, {"x"}, {"a.x"}},
      {"a wall below", {"a", ".", "a"}, 0, 0, {"x"}, {"x", ".", "a"}},
      {"a wall above", {"a", ".", "a"}, 0, 2, {"x"}, {"a", ".", "x"}},
      {"a brush larger than the region: only the region's cells",
       {"....", ".aa.", "...."},
       1,
       1,
       {"123", "456", "789"},
       {"....", ".12.", "...."}},
      {"the pattern repeats from the pointed cell, also leftwards and upwards",
       {"......", "......"},
       1,
       1,
       {"12", "34"},
       {"434343", "212121"}},
      {"a pattern holding the region's own value: only the other cells change",
       {"aaaa", "bbbb"},
       0,
       0,
       {"ax"},
       {"axax", "bbbb"}},
      {"a pattern's missing cell leaves the map's cell",
       {"...", "..."},
       0,
       0,
       {"1 "},
       {"1.1", "1.1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    set_map(c.map);
    // The fill only returns its writes; applied makes them afterwards, so the region is judged by
    // the map as drawn.
    EXPECT_EQ(applied(fill_region(c.x, c.y, pattern_of(c.pattern))), c.expected);
  }
}

// Column 2 is the first one past a map two cells wide. The brush is tried at a valid cell, so the
// empty result there comes from the brush alone.
TEST_F(MapFill, RegionFillsNothingOutsideTheMapOrWithAnEmptyBrush) {
  set_map({"..", ".."});
  EXPECT_TRUE(fill_region(2, 0, pattern_of({"x"})).empty()) << "right of the map";
  EXPECT_TRUE(fill_region(0, -1, pattern_of({"x"})).empty()) << "above the map";
  EXPECT_TRUE(fill_region(0, 0, TilePattern{}).empty()) << "empty brush";
}

TEST_F(MapFill, RegionOfAWholeFullMapStopsAtTheStoredCells) {
  // 64 x 512 is one cell more than is stored: the bottom-right cell takes no write.
  LEVEL.XLENGTH = 64;
  LEVEL.YLENGTH = 512;
  LEVELDATA.fill(0);
  // The start lies well inside the map, so the fill has to spread both up and down to reach the
  // stored cells. The exact count also rules out a cell being listed twice.
  const std::vector<CellWrite> writes = fill_region(10, 300, pattern_of({"x"}));
  EXPECT_EQ(writes.size(), static_cast<size_t>(MAP_CELLS));
  EXPECT_TRUE(fill_region(63, 511, pattern_of({"x"})).empty()) << "the cell without storage";
  // Row 511 starts at index 511 * 64 = 32704, so columns 60 to 63 are indexes 32764 to 32767. The
  // last has no storage, which leaves three writes.
  const std::vector<CellWrite> boxed = fill_box(60, 511, 63, 511, pattern_of({"x"}));
  ASSERT_EQ(boxed.size(), 3u) << "a box over it writes only the stored cells";
  for (const CellWrite& write : boxed) EXPECT_LT(write.index, MAP_CELLS);
}

TEST_F(MapFill, BoxFillsFromItsTopLeftWhicheverWayItWasDragged) {
  const Rows map = {".....", ".....", "....."};
  const Rows expected = {".....", ".121.", ".343."};
  // The four pairs name one rectangle, columns 1 to 3 and rows 1 to 2, by its different corners.
  // The pattern must start at (1,1) in each case, so the upper row is "121" and the lower "343".
  const struct {
    int x1, y1, x2, y2;
  } corners[] = {{1, 1, 3, 2}, {3, 2, 1, 1}, {3, 1, 1, 2}, {1, 2, 3, 1}};
  for (const auto& c : corners) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
    set_map(map);
    EXPECT_EQ(applied(fill_box(c.x1, c.y1, c.x2, c.y2, pattern_of({"12", "34"}))), expected);
  }
}

// Clipping must not move the pattern's start. For the box from (-1,-1) to (1,0), cell (0,0) is one
// column and one row into the box and takes '4', and cell (1,0) is two columns in and wraps to
// '3'.
TEST_F(MapFill, BoxOverTheMapsEdgeFillsOnlyItsCellsInside) {
  const struct {
    const char* what;
    int x1, y1, x2, y2;
    Rows expected;
  } cases[] = {
      {"past the right and bottom edges", 2, 1, 9, 9, {"....", "..12", "..34"}},
      {"past the top-left corner: the anchor stays outside",
       -1,
       -1,
       1,
       0,
       {"43..", "....", "...."}},
      {"one cell", 3, 2, 3, 2, {"....", "....", "...1"}},
      {"wholly outside", 5, 0, 7, 2, {"....", "....", "...."}},
  };
  // A pattern of three columns shows the anchor at the box's own left column.
  set_map({"......"});
  // The left column is 1, so columns 1 to 4 are offsets 0 to 3 and take 1, 2, 3, 1. Counted from
  // the map's column 0 they would read 2, 3, 1, 2.
  EXPECT_EQ(applied(fill_box(4, 0, 1, 0, pattern_of({"123"}))), (Rows{".1231."}));
  set_map({".", ".", ".", ".", "."});
  EXPECT_EQ(applied(fill_box(0, 4, 0, 1, pattern_of({"1", "2", "3"}))),
            (Rows{".", "1", "2", "3", "1"}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    set_map({"....", "....", "...."});
    EXPECT_EQ(applied(fill_box(c.x1, c.y1, c.x2, c.y2, pattern_of({"12", "34"}))), c.expected);
  }
  // The box covers the 4 x 3 map left by the last case, so only the brush can make the result
  // empty.
  EXPECT_TRUE(fill_box(0, 0, 3, 2, TilePattern{}).empty()) << "empty brush";
}

} // namespace
} // namespace tavix
