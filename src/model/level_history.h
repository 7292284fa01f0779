#pragma once
// The undo history of the open level. A step is one change as the user makes it: a brush
// stroke, what one press of a button placed, removed or retyped, a choice of background or
// music, or any edit that changes cells and actors together. It keeps only what the step
// changed, each with the value it had before: map cells, actor list entries, and the
// background, music, actor count and list length. Taking a step back or putting it back
// swaps those values with the level's, so one record serves both ways.
//
// To record a step: note each cell and each actor entry before changing it (an entry past
// the list's end too, before the list grows to hold it), and note_properties before a change
// of background or music; then end_step. Notes made until end_step belong to one step.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "model/globals.h"
#include "model/map_cells.h"

namespace tavix {

using HistoryMap = std::array<uint16_t, MAP_CELLS>;

// The parts of a level the history changes.
struct LevelParts {
  LEVELHEADER& header;
  std::vector<ACTORRECORD>& actors;
  HistoryMap& map;
};

class LevelHistory {
public:
  // Steps kept for undo and redo together; the oldest goes first. They are also kept to
  // MAX_KEPT_BYTES of records together (the bound the map-only history had).
  static constexpr size_t MAX_STEPS = 256;

  struct CellChange {
    uint16_t index; // into the map
    uint16_t value; // the other side's value: before the step while it can be undone
  };
  static_assert(sizeof(CellChange) == 4, "a changed cell costs 4 bytes");
  struct ActorChange {
    uint16_t entry;     // into the actor list
    ACTORRECORD record; // the other side's entry; an entry past that side's list is {}
  };
  static_assert(sizeof(ActorChange) == 8, "a changed actor costs 8 bytes");
  // What a step may change besides cells and entries, as the other side had it.
  struct Properties {
    uint8_t background = 0;
    uint8_t music = 0;
    int16_t number_actors = 0;
    uint32_t list_length = 0;
    bool operator==(const Properties& other) const {
      return background == other.background && music == other.music &&
             number_actors == other.number_actors && list_length == other.list_length;
    }
  };

  // Entries a step can note: a level file holds at most MAX_SAVED_ACTORS, and the list
  // keeps entry 0 unused and at most one entry being placed beyond them.
  static constexpr size_t MAX_ACTOR_ENTRIES = MAX_SAVED_ACTORS + 2;
  static constexpr size_t MAX_STEP_BYTES = MAP_CELLS * sizeof(CellChange) +
                                           MAX_ACTOR_ENTRIES * sizeof(ActorChange) +
                                           2 * sizeof(std::vector<int>) + sizeof(Properties);
  static constexpr size_t MAX_KEPT_BYTES = MAX_STEPS * MAP_CELLS * sizeof(CellChange);
  // The most the history holds in its records: the kept steps, the open one's storage
  // possibly grown to twice the most a step holds, and the tables of what the open step
  // has touched.
  static constexpr size_t MAX_RECORD_BYTES = MAX_KEPT_BYTES + 2 * MAX_STEP_BYTES +
                                             sizeof(std::bitset<MAP_CELLS>) +
                                             2 * MAX_ACTOR_ENTRIES / 8 + 8;

  // About to change map cell index / actor entry / the background or music: the open step
  // (begun by the first note) remembers the value before the step, once per cell or entry.
  void note_cell(const LevelParts& level, uint16_t index);
  void note_actor(const LevelParts& level, size_t entry);
  void note_properties(const LevelParts& level);
  // The step ends: kept when it left the level different from before it, and then nothing
  // can be redone any more. True when a step was open (kept or not).
  bool end_step(const LevelParts& level);
  // Take back the last kept step / put back the one last taken back; false (and the level
  // untouched) when there is none. An open step is ended first.
  bool undo(const LevelParts& level);
  bool redo(const LevelParts& level);
  // An empty history, for a level that is opened.
  void clear();
  // Each map cell (column, row) and each changed actor's cell, on either side, of the step
  // last taken back or put back; nothing once a new step has been kept.
  void for_each_place_of_last_move(
      const LevelParts& level, const std::function<void(int32_t column, int32_t row)>& place) const;

  size_t undo_steps() const { return done_.size(); }
  size_t redo_steps() const { return undone_.size(); }
  bool step_open() const { return open_; }
  // Bytes the records take now (storage reserved, not only used).
  size_t record_bytes() const;

private:
  struct Step {
    std::vector<CellChange> cells;
    std::vector<ActorChange> actors;
    Properties properties;
  };
  static Properties properties_of(const LevelParts& level);
  static size_t step_bytes(const Step& step);
  static void swap_with(Step& step, const LevelParts& level);
  void begin(const LevelParts& level);
  void keep(Step&& step);
  enum class LastMove { NONE, UNDO, REDO };
  template <typename From, typename To>
  bool move_step(From& from, To& to, const LevelParts& level, LastMove move);

  std::deque<Step> done_;    // oldest first
  std::vector<Step> undone_; // last undone at the back
  size_t kept_bytes_ = 0;    // of done_ and undone_
  LastMove last_move_ = LastMove::NONE;
  Step open_step_;
  bool open_ = false;
  std::bitset<MAP_CELLS> touched_cells_; // the open step's
  std::vector<bool> touched_actors_;
};

} // namespace tavix
