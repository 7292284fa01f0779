#pragma once
// Reading the brush back: its rows as the stamp walks them, and the exact entries a block
// must leave in BUFFER (row r at entry r * (w + 79), -1 everywhere else).
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "editor/editing/brush.h"
#include "model/globals.h"

namespace tavix::test_support {

using BrushRows = std::vector<std::vector<uint16_t>>;

inline BrushRows brush_rows() {
  BrushRows rows;
  walk_buffer([&](int row, int column, uint16_t value) {
    if (static_cast<int>(rows.size()) <= row) rows.resize(row + 1);
    EXPECT_EQ(static_cast<int>(rows[row].size()), column);
    rows[row].push_back(value);
  });
  return rows;
}

inline std::array<int32_t, BUFFER_ENTRIES> brush_layout(
    int width, int height, const std::function<uint16_t(int row, int column)>& value) {
  std::array<int32_t, BUFFER_ENTRIES> entries;
  entries.fill(-1);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      entries[row * (width + 79) + column] = value(row, column);
  return entries;
}

inline bool brush_is_empty() {
  for (int32_t entry : BUFFER)
    if (entry != -1) return false;
  return true;
}

} // namespace tavix::test_support
