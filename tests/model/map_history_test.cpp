#include "model/map_history.h"

#include <deque>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace tavix {
namespace {

// A stroke as the stamps make it: each change noted before the cell is written.
void paint(MapHistory& history, HistoryMap& map, const std::vector<std::pair<uint16_t, uint16_t>>& cells) {
  for (const auto& [index, value] : cells) {
    if (map[index] == value) continue;
    history.note_change(index, map[index]);
    map[index] = value;
  }
}

TEST(MapHistory, UndoAndRedoWalkThroughTheStrokesInOrder) {
  MapHistory history;
  HistoryMap map{};
  const HistoryMap start = map;
  paint(history, map, {{1, 8}, {2, 16}});
  history.end_stroke(map);
  const HistoryMap after_first = map;
  paint(history, map, {{2, 24}, {3, 32}, {2, 40}}); // cell 2 twice: its value before the stroke counts
  history.end_stroke(map);
  const HistoryMap after_second = map;

  ASSERT_TRUE(history.undo(map));
  EXPECT_EQ(map, after_first);
  ASSERT_TRUE(history.undo(map));
  EXPECT_EQ(map, start);
  EXPECT_FALSE(history.undo(map)) << "nothing before the first stroke";
  EXPECT_EQ(map, start);
  ASSERT_TRUE(history.redo(map));
  EXPECT_EQ(map, after_first);
  ASSERT_TRUE(history.redo(map));
  EXPECT_EQ(map, after_second);
  EXPECT_FALSE(history.redo(map));
  EXPECT_EQ(map, after_second);
}

TEST(MapHistory, ANewStrokeAfterUndoClearsWhatCouldBeRedone) {
  MapHistory history;
  HistoryMap map{};
  paint(history, map, {{5, 8}});
  history.end_stroke(map);
  ASSERT_TRUE(history.undo(map));
  paint(history, map, {{6, 8}});
  history.end_stroke(map);
  EXPECT_EQ(history.redo_strokes(), 0u);
  EXPECT_FALSE(history.redo(map));
  EXPECT_EQ(map[5], 0);
  EXPECT_EQ(map[6], 8);
}

// Only strokes that leave a cell different are kept: one painted over and back is none.
TEST(MapHistory, AStrokeThatEndsWhereItBeganIsNotKept) {
  MapHistory history;
  HistoryMap map{};
  paint(history, map, {{7, 8}});
  history.end_stroke(map);
  paint(history, map, {{9, 16}, {9, 0}});
  history.end_stroke(map);
  EXPECT_EQ(history.undo_strokes(), 1u);
  ASSERT_TRUE(history.undo(map));
  EXPECT_EQ(map[7], 0);
}

// Undo during a stroke (a key typed with the button held) ends the stroke first.
TEST(MapHistory, UndoEndsAnOpenStrokeAndTakesItBack) {
  MapHistory history;
  HistoryMap map{};
  paint(history, map, {{4, 8}});
  ASSERT_TRUE(history.stroke_open());
  ASSERT_TRUE(history.undo(map));
  EXPECT_FALSE(history.stroke_open());
  EXPECT_EQ(map[4], 0);
}

TEST(MapHistory, KeepsTheLastStrokesUpToItsLimitAndClearEmptiesIt) {
  MapHistory history;
  HistoryMap map{};
  const size_t strokes = MapHistory::MAX_STROKES + 10;
  for (size_t i = 0; i < strokes; ++i) {
    paint(history, map, {{static_cast<uint16_t>(i), 8}});
    history.end_stroke(map);
  }
  EXPECT_EQ(history.undo_strokes(), MapHistory::MAX_STROKES);
  while (history.undo(map)) {
  }
  for (size_t i = 0; i < strokes; ++i) EXPECT_EQ(map[i], i < 10 ? 8 : 0) << i;
  history.clear();
  EXPECT_FALSE(history.redo(map));
  EXPECT_EQ(history.undo_strokes() + history.redo_strokes(), 0u);
}

// A session of 10,000 random strokes (rectangles like a brush's, painted over several
// passes), undos and redos, checked at every step against whole copies of the map, and the
// records held never above the stated bound.
TEST(MapHistory, RandomSessionMatchesWholeMapCopiesWithinTheBound) {
  std::mt19937 random(21);
  MapHistory history;
  HistoryMap map{};
  std::deque<HistoryMap> undo_copies; // the map before each kept stroke
  std::vector<HistoryMap> redo_copies;
  size_t most_bytes = 0;
  const int width = 512;
  for (int step = 0; step < 10000; ++step) {
    const int choice = static_cast<int>(random() % 10);
    if (choice < 6) {
      const HistoryMap before = map;
      const int passes = 1 + static_cast<int>(random() % 4);
      const int w = 1 + static_cast<int>(random() % 80), h = 1 + static_cast<int>(random() % 58);
      const auto value = static_cast<uint16_t>(8 * (random() % 4));
      for (int pass = 0; pass < passes; ++pass) {
        const int x0 = static_cast<int>(random() % (width - w + 1)), y0 = static_cast<int>(random() % (64 - h + 1));
        std::vector<std::pair<uint16_t, uint16_t>> cells;
        for (int y = y0; y < y0 + h; ++y)
          for (int x = x0; x < x0 + w; ++x) cells.emplace_back(static_cast<uint16_t>(y * width + x), value);
        paint(history, map, cells);
      }
      history.end_stroke(map);
      if (map != before) {
        undo_copies.push_back(before);
        if (undo_copies.size() > MapHistory::MAX_STROKES) undo_copies.pop_front();
        redo_copies.clear();
      }
    } else if (choice < 8) {
      const HistoryMap before = map;
      ASSERT_EQ(history.undo(map), !undo_copies.empty());
      if (!undo_copies.empty()) {
        ASSERT_EQ(map, undo_copies.back()) << "undo at step " << step;
        undo_copies.pop_back();
        redo_copies.push_back(before);
      }
    } else {
      const HistoryMap before = map;
      ASSERT_EQ(history.redo(map), !redo_copies.empty());
      if (!redo_copies.empty()) {
        ASSERT_EQ(map, redo_copies.back()) << "redo at step " << step;
        redo_copies.pop_back();
        undo_copies.push_back(before);
      }
    }
    most_bytes = std::max(most_bytes, history.record_bytes());
  }
  EXPECT_LE(most_bytes, MapHistory::MAX_RECORD_BYTES);
  EXPECT_GT(history.undo_strokes(), 100u) << "the session must fill the history";
}

} // namespace
} // namespace tavix
