/*
 * Records level changes as steps and moves them between two stacks, done_ and undone_. Notes taken
 * before a change gather old values in open_step_; end_step drops what came out unchanged and
 * hands the rest to keep, which empties the redo side and trims the oldest steps. Undo and redo
 * share move_step, which swaps a step's values with the level's, so the same record then serves
 * the opposite direction. The level itself is passed in on each call and must be the one the steps
 * were recorded from.
 */
#include "model/level_history.h"

#include <algorithm>
#include <utility>

namespace tavix {

namespace {

ACTORRECORD entry_or_none(const std::vector<ACTORRECORD>& actors, size_t entry) {
  return entry < actors.size() ? actors[entry] : ACTORRECORD{};
}

bool same_record(const ACTORRECORD& a, const ACTORRECORD& b) {
  return a.ID == b.ID && a.XPOSITION == b.XPOSITION && a.YPOSITION == b.YPOSITION;
}

} // namespace

LevelHistory::Properties LevelHistory::properties_of(const LevelParts& level) {
  return Properties{level.header.BACKGROUND, level.header.MUSIC, level.header.NUMBERACTORS,
                    static_cast<uint32_t>(level.actors.size())};
}

void LevelHistory::begin(const LevelParts& level) {
  if (open_) return;
  open_ = true;
  open_step_.properties = properties_of(level);
}

void LevelHistory::note_cell(const LevelParts& level, uint16_t index) {
  // The index is tested first because the bitset has no bit for MAP_CELLS or above. A cell noted
  // twice in a step keeps its first value, the one from before the step.
  if (index >= MAP_CELLS || (open_ && touched_cells_[index])) return;
  begin(level);
  touched_cells_[index] = true;
  open_step_.cells.push_back(CellChange{index, level.map[index]});
}

void LevelHistory::note_actor(const LevelParts& level, size_t entry) {
  // The record holds 16-bit entries; no list the editor makes comes near that.
  if (entry > UINT16_MAX) return;
  begin(level);
  if (touched_actors_.size() <= entry) touched_actors_.resize(entry + 1);
  if (touched_actors_[entry]) return;
  touched_actors_[entry] = true;
  // For an entry about to be appended there is no old record yet, so a zeroed one is stored; the
  // list length in the properties tells that it did not exist.
  open_step_.actors.push_back(
      ActorChange{static_cast<uint16_t>(entry), entry_or_none(level.actors, entry)});
}

void LevelHistory::note_properties(const LevelParts& level) { begin(level); }

bool LevelHistory::end_step(const LevelParts& level) {
  if (!open_) return false;
  open_ = false;
  Step step = std::move(open_step_);
  open_step_ = Step{};
  // Clearing just the noted bits spares a pass over the whole table, and must happen before
  // unchanged cells are erased from the step, or their bits would stay set.
  for (const CellChange& change : step.cells) touched_cells_[change.index] = false;
  touched_actors_ = std::vector<bool>{};
  // A cell or entry changed and changed back within the step is no change.
  step.cells.erase(std::remove_if(step.cells.begin(), step.cells.end(),
                                  [&](const CellChange& change) {
                                    return level.map[change.index] == change.value;
                                  }),
                   step.cells.end());
  step.actors.erase(std::remove_if(step.actors.begin(), step.actors.end(),
                                   [&](const ActorChange& change) {
                                     return same_record(entry_or_none(level.actors, change.entry),
                                                        change.record);
                                   }),
                    step.actors.end());
  // The length comparison in the properties still catches an appended record that is all zero,
  // which the entry comparison above discards. A step that changed nothing never reaches keep, so
  // redo stays possible.
  if (step.cells.empty() && step.actors.empty() && step.properties == properties_of(level))
    return true;
  // step_bytes counts capacity, so spare room would use up the budget.
  step.cells.shrink_to_fit();
  step.actors.shrink_to_fit();
  keep(std::move(step));
  return true;
}

void LevelHistory::keep(Step&& step) {
  for (const Step& dropped : undone_) kept_bytes_ -= step_bytes(dropped);
  undone_.clear();
  kept_bytes_ += step_bytes(step);
  done_.push_back(std::move(step));
  // The newest step always stays: alone it is far below the budget.
  while (done_.size() > 1 && (done_.size() > MAX_STEPS || kept_bytes_ > MAX_KEPT_BYTES)) {
    kept_bytes_ -= step_bytes(done_.front());
    done_.pop_front();
  }
  last_move_ = LastMove::NONE;
}

// The last step of `from` is swapped with the level and goes to the end of `to`.
template <typename From, typename To>
bool LevelHistory::move_step(From& from, To& to, const LevelParts& level, LastMove move) {
  // An open step that is kept here becomes the one undo takes back. For redo it empties undone_,
  // so the call then returns false.
  end_step(level);
  if (from.empty()) return false;
  // kept_bytes_ needs no update, since the swap changes values but not the size of the step's
  // storage.
  swap_with(from.back(), level);
  to.push_back(std::move(from.back()));
  from.pop_back();
  last_move_ = move;
  return true;
}

bool LevelHistory::undo(const LevelParts& level) {
  return move_step(done_, undone_, level, LastMove::UNDO);
}

bool LevelHistory::redo(const LevelParts& level) {
  return move_step(undone_, done_, level, LastMove::REDO);
}

void LevelHistory::clear() {
  done_.clear();
  undone_.clear();
  kept_bytes_ = 0;
  last_move_ = LastMove::NONE;
  open_step_ = Step{};
  open_ = false;
  touched_cells_.reset();
  touched_actors_ = std::vector<bool>{};
}

void LevelHistory::for_each_place_of_last_move(
    const LevelParts& level, const std::function<void(int32_t column, int32_t row)>& place) const {
  // The step just moved lies at the back of the stack it was moved to.
  const Step* step = last_move_ == LastMove::UNDO && !undone_.empty() ? &undone_.back()
                     : last_move_ == LastMove::REDO && !done_.empty() ? &done_.back()
                                                                      : nullptr;
  if (step == nullptr) return;
  const uint16_t width = level.header.XLENGTH;
  // Cells are stored row by row: with width 64, index 130 is column 2, row 2. Width 0 has no grid
  // and would divide by zero.
  if (width > 0)
    for (const CellChange& change : step->cells) place(change.index % width, change.index / width);
  // The list as it is now gives one side, the record the other (whose length the step's
  // properties hold now); an entry past a side's list is no actor there.
  for (const ActorChange& change : step->actors) {
    if (change.entry < step->properties.list_length)
      place(change.record.XPOSITION, change.record.YPOSITION);
    if (change.entry < level.actors.size()) {
      const ACTORRECORD& actor = level.actors[change.entry];
      place(actor.XPOSITION, actor.YPOSITION);
    }
  }
}

size_t LevelHistory::step_bytes(const Step& step) {
  static_assert(sizeof(Step) <= 2 * sizeof(std::vector<int>) + sizeof(Properties),
                "MAX_STEP_BYTES counts a step");
  return sizeof(Step) + step.cells.capacity() * sizeof(CellChange) +
         step.actors.capacity() * sizeof(ActorChange);
}

size_t LevelHistory::record_bytes() const {
  size_t bytes = kept_bytes_ + step_bytes(open_step_) + sizeof(touched_cells_) +
                 touched_actors_.capacity() / 8;
  return bytes;
}

void LevelHistory::swap_with(Step& step, const LevelParts& level) {
  // Taken before the resize, because these values become the step's other side.
  const Properties now = properties_of(level);
  // Every noted entry exists on both sides while they swap; the list then takes the other
  // side's length, which drops only entries the step made.
  level.actors.resize(std::max<size_t>(level.actors.size(), step.properties.list_length));
  for (ActorChange& change : step.actors) std::swap(level.actors[change.entry], change.record);
  // Example: an actor placed as entry 5 in a list of 5 was noted as {} with length 5. Undo swaps
  // the actor into the record and cuts the list from 6 back to 5; the step now holds length 6, so
  // redo grows the list and swaps the actor in again.
  level.actors.resize(step.properties.list_length);
  level.header.BACKGROUND = step.properties.background;
  level.header.MUSIC = step.properties.music;
  level.header.NUMBERACTORS = step.properties.number_actors;
  step.properties = now;
  for (CellChange& change : step.cells) std::swap(level.map[change.index], change.value);
}

} // namespace tavix
