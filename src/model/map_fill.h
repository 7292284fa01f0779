#pragma once
// Fills of the open level's map with a repeating pattern of cell values (the brush): a
// region of like cells and a rectangle of cells. Pure: reads LEVEL and LEVELDATA and hands
// back the writes, so the caller decides how they reach the map and its history.
#include <cstdint>
#include <vector>

namespace tavix {

// A block of cell values, row by row; NO_CELL where the block has no cell (a short row),
// which a fill leaves as it is.
struct TilePattern {
  static constexpr int32_t NO_CELL = -1;
  int columns = 0;
  int rows = 0;
  std::vector<int32_t> cells; // columns * rows

  bool empty() const { return columns == 0 || rows == 0; }
  // The value the pattern puts at (column, row) of a fill anchored at (0, 0), repeating
  // both ways (negative offsets too).
  int32_t at(int64_t column, int64_t row) const;
};

struct CellWrite {
  int32_t index; // into LEVELDATA
  uint16_t value;
};

// The 4-connected region of stored cells that hold the value of cell (x, y), filled with
// the pattern anchored at (x, y). Only cells whose value changes are written. Nothing for a
// cell outside the map or without storage, or an empty pattern. Works with a list of cells
// to visit, never recursion: at most every stored cell once.
std::vector<CellWrite> fill_region(int32_t x, int32_t y, const TilePattern& pattern);

// The cells from (x1, y1) to (x2, y2), both corners included and in either order, filled
// with the pattern anchored at the top-left cell. Cells outside the map are left out.
std::vector<CellWrite> fill_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                const TilePattern& pattern);

} // namespace tavix
