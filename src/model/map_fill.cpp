#include "model/map_fill.h"

#include <algorithm>
#include <bitset>
#include <utility>

#include "model/globals.h"
#include "model/map_cells.h"

namespace tavix {

namespace {

int64_t wrapped(int64_t offset, int size) {
  const int64_t remainder = offset % size;
  return remainder < 0 ? remainder + size : remainder;
}

void write_if_changed(std::vector<CellWrite>& writes, int32_t index, int32_t value) {
  if (value == TilePattern::NO_CELL || LEVELDATA[static_cast<size_t>(index)] == value) return;
  writes.push_back({index, static_cast<uint16_t>(value)});
}

} // namespace

int32_t TilePattern::at(int64_t column, int64_t row) const {
  if (empty()) return NO_CELL;
  return cells[static_cast<size_t>(wrapped(row, rows) * columns + wrapped(column, columns))];
}

std::vector<CellWrite> fill_region(int32_t x, int32_t y, const TilePattern& pattern) {
  std::vector<CellWrite> writes;
  const int32_t start = map_cell_index(x, y);
  if (start < 0 || pattern.empty()) return writes;
  const uint16_t like = LEVELDATA[static_cast<size_t>(start)];

  // The whole region is found before any cell is written, so a pattern that holds the
  // region's own value neither stops the fill nor lets it leak.
  std::bitset<MAP_CELLS> seen;
  std::vector<std::pair<int32_t, int32_t>> to_visit{{x, y}};
  seen.set(static_cast<size_t>(start));
  while (!to_visit.empty()) {
    const auto [cx, cy] = to_visit.back();
    to_visit.pop_back();
    write_if_changed(writes, map_cell_index(cx, cy), pattern.at(int64_t{cx} - x, int64_t{cy} - y));
    const std::pair<int32_t, int32_t> neighbours[] = {
        {cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
    for (const auto& [nx, ny] : neighbours) {
      const int32_t index = map_cell_index(nx, ny);
      if (index < 0 || seen.test(static_cast<size_t>(index)) ||
          LEVELDATA[static_cast<size_t>(index)] != like)
        continue;
      seen.set(static_cast<size_t>(index));
      to_visit.emplace_back(nx, ny);
    }
  }
  return writes;
}

std::vector<CellWrite> fill_box(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                const TilePattern& pattern) {
  std::vector<CellWrite> writes;
  if (pattern.empty()) return writes;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  // Only the part inside the grid is walked, however far a corner lies outside it.
  const int32_t first_x = std::max(x1, 0), last_x = std::min<int32_t>(x2, LEVEL.XLENGTH - 1);
  const int32_t first_y = std::max(y1, 0), last_y = std::min<int32_t>(y2, LEVEL.YLENGTH - 1);
  for (int32_t cy = first_y; cy <= last_y; ++cy) {
    for (int32_t cx = first_x; cx <= last_x; ++cx) {
      const int32_t index = map_cell_index(cx, cy);
      if (index < 0) break; // the rest of the grid has no storage
      write_if_changed(writes, index, pattern.at(int64_t{cx} - x1, int64_t{cy} - y1));
    }
  }
  return writes;
}

} // namespace tavix
