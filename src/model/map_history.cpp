/*
 * Undo and redo for the map, kept as strokes of changed cells. Noted cells gather in open_ until
 * end_stroke files them in done_; undo and redo then swap a stroke's values with the map and move
 * it between done_ and undone_, so one record serves both directions.
 */
#include "model/map_history.h"

#include <algorithm>
#include <utility>

namespace tavix {

void MapHistory::note_change(uint16_t index, uint16_t before) {
  // Only the first note of a cell counts, keeping its value from the start of the stroke.
  if (index >= MAP_CELLS || touched_[index]) return;
  touched_[index] = true;
  open_.push_back(CellChange{index, before});
}

void MapHistory::end_stroke(const HistoryMap& map) {
  if (open_.empty()) return;
  // Flags are cleared before the filter, while the cells it drops are still listed.
  for (const CellChange& change : open_) touched_[change.index] = false;
  // A cell painted over and back again within the stroke is no change.
  open_.erase(std::remove_if(open_.begin(), open_.end(),
                             [&](const CellChange& change) { return map[change.index] == change.value; }),
              open_.end());
  if (open_.empty()) {
    open_ = Stroke{};
    return;
  }
  open_.shrink_to_fit();
  done_.push_back(std::move(open_));
  open_ = Stroke{};
  // Undone strokes no longer fit the map once a new change is made.
  undone_.clear();
  if (done_.size() > MAX_STROKES) done_.pop_front();
}

bool MapHistory::undo(HistoryMap& map) {
  end_stroke(map);
  if (done_.empty()) return false;
  swap_with(done_.back(), map);
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  return true;
}

bool MapHistory::redo(HistoryMap& map) {
  // An open stroke with real changes empties undone_ here, leaving nothing to redo.
  end_stroke(map);
  if (undone_.empty()) return false;
  swap_with(undone_.back(), map);
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  return true;
}

void MapHistory::clear() {
  done_.clear();
  undone_.clear();
  open_ = Stroke{};
  touched_.reset();
}

size_t MapHistory::record_bytes() const {
  size_t bytes = open_.capacity() * sizeof(CellChange) + sizeof(touched_);
  for (const Stroke& stroke : done_) bytes += stroke.capacity() * sizeof(CellChange);
  for (const Stroke& stroke : undone_) bytes += stroke.capacity() * sizeof(CellChange);
  return bytes;
}

void MapHistory::swap_with(Stroke& stroke, HistoryMap& map) {
  for (CellChange& change : stroke) std::swap(map[change.index], change.value);
}

} // namespace tavix
