#pragma once
// The undo history of the map: for every stroke (all the stamps of one press of the left
// button) only the cells it changed, each with the value it had before the stroke. Taking a
// stroke back or putting it back swaps those values with the map's, so one record serves
// both ways and costs 4 bytes a changed cell.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "model/map_cells.h"

namespace tavix {

using HistoryMap = std::array<uint16_t, MAP_CELLS>;

class MapHistory {
public:
  // Strokes kept for undo and redo together; the oldest goes first.
  static constexpr size_t MAX_STROKES = 256;

  struct CellChange {
    uint16_t index; // into the map
    uint16_t value; // the other side's value: before the stroke while it can be undone
  };
  static_assert(sizeof(CellChange) == 4, "a changed cell costs 4 bytes");

  // The most the history holds in its records: the kept strokes and the open one, each at
  // most every cell once, the open one's storage possibly grown to twice that, and the
  // table of cells the open stroke has touched.
  static constexpr size_t MAX_RECORD_BYTES =
      MAX_STROKES * MAP_CELLS * sizeof(CellChange) + 2 * MAP_CELLS * sizeof(CellChange) +
      sizeof(std::bitset<MAP_CELLS>);

  // A stamp is about to write value into map cell index: the open stroke (begun by the
  // first change) remembers the cell's value before the stroke, once per cell.
  void note_change(uint16_t index, uint16_t before);
  // The stroke ends (the left button went up): kept when it left some cell different from
  // before it, and then nothing can be redone any more.
  void end_stroke(const HistoryMap& map);
  // Take back the last kept stroke / put back the one last taken back; false (and the map
  // untouched) when there is none. An open stroke is ended first.
  bool undo(HistoryMap& map);
  bool redo(HistoryMap& map);
  // An empty history, for a level that is loaded or new.
  void clear();

  size_t undo_strokes() const { return done_.size(); }
  size_t redo_strokes() const { return undone_.size(); }
  bool stroke_open() const { return !open_.empty(); }
  // Bytes the records take now (storage reserved, not only used).
  size_t record_bytes() const;

private:
  using Stroke = std::vector<CellChange>;
  static void swap_with(Stroke& stroke, HistoryMap& map);

  std::deque<Stroke> done_;   // oldest first
  std::vector<Stroke> undone_; // last undone at the back
  Stroke open_;
  std::bitset<MAP_CELLS> touched_; // the open stroke's cells
};

} // namespace tavix
