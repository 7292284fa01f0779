#include "model/level_history.h"

#include <deque>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/actor_lists.h"

namespace tavix {
namespace {

// A level of its own for each test, with the editing operations as the editor makes them:
// each change noted before it is made.
struct Level {
  LEVELHEADER header;
  std::vector<ACTORRECORD> actors = std::vector<ACTORRECORD>(1);
  HistoryMap map{};

  LevelParts parts() { return LevelParts{header, actors, map}; }
  bool operator==(const Level& other) const {
    const auto fields = [](const Level& l) {
      return std::tie(l.header.BACKGROUND, l.header.MUSIC, l.header.NUMBERACTORS, l.header.XLENGTH);
    };
    return fields(*this) == fields(other) && map == other.map &&
           test_support::same_actors(actors, other.actors);
  }
  bool operator!=(const Level& other) const { return !(*this == other); }

  void paint(LevelHistory& history, const std::vector<std::pair<uint16_t, uint16_t>>& cells) {
    for (const auto& [index, value] : cells) {
      if (map[index] == value) continue;
      history.note_cell(parts(), index);
      map[index] = value;
    }
  }
  // As the placement does: the first entry on the cell is retyped, or an entry is added.
  void place(LevelHistory& history, int16_t id, int16_t x, int16_t y) {
    for (size_t i = 1; i <= static_cast<size_t>(header.NUMBERACTORS); ++i)
      if (actors[i].XPOSITION == x && actors[i].YPOSITION == y) {
        history.note_actor(parts(), i);
        actors[i].ID = id;
        return;
      }
    history.note_actor(parts(), static_cast<size_t>(header.NUMBERACTORS) + 1);
    ++header.NUMBERACTORS;
    actors.resize(static_cast<size_t>(header.NUMBERACTORS) + 1);
    actors.back() = ACTORRECORD{id, x, y};
  }
  void remove(LevelHistory& history, size_t entry) {
    history.note_actor(parts(), entry);
    actors[entry].ID = -1;
  }
  void choose_background(LevelHistory& history, uint8_t code) {
    history.note_properties(parts());
    header.BACKGROUND = code;
  }
};

TEST(LevelHistory, UndoAndRedoWalkThroughTheStepsOfEveryKindInOrder) {
  LevelHistory history;
  Level level;
  level.header.XLENGTH = 512;
  std::vector<Level> states{level};
  level.paint(history, {{1, 8}, {2, 16}});
  history.end_step(level.parts());
  states.push_back(level);
  level.paint(history,
              {{2, 24}, {3, 32}, {2, 40}}); // cell 2 twice: its value before the step counts
  history.end_step(level.parts());
  states.push_back(level);
  level.place(history, 12, 5, 6);
  history.end_step(level.parts());
  states.push_back(level);
  level.place(history, 13, 5, 6); // retyped
  history.end_step(level.parts());
  states.push_back(level);
  level.choose_background(history, 4);
  history.end_step(level.parts());
  states.push_back(level);
  level.remove(history, 1);
  history.end_step(level.parts());
  states.push_back(level);
  // One compound step: cells and actors together, as a carried block makes it.
  level.paint(history, {{600, 8}});
  level.place(history, 20, 7, 1);
  level.place(history, 21, 8, 1);
  history.end_step(level.parts());
  states.push_back(level);
  ASSERT_EQ(history.undo_steps(), states.size() - 1);

  for (size_t at = states.size() - 1; at > 0; --at) {
    ASSERT_TRUE(history.undo(level.parts()));
    EXPECT_EQ(level, states[at - 1]) << "undo to state " << at - 1;
  }
  EXPECT_FALSE(history.undo(level.parts())) << "nothing before the first step";
  EXPECT_EQ(level, states.front());
  for (size_t at = 1; at < states.size(); ++at) {
    ASSERT_TRUE(history.redo(level.parts()));
    EXPECT_EQ(level, states[at]) << "redo to state " << at;
  }
  EXPECT_FALSE(history.redo(level.parts()));
  EXPECT_EQ(level, states.back());
}

TEST(LevelHistory, ANewStepAfterUndoClearsWhatCouldBeRedone) {
  LevelHistory history;
  Level level;
  level.paint(history, {{5, 8}});
  history.end_step(level.parts());
  ASSERT_TRUE(history.undo(level.parts()));
  level.place(history, 3, 1, 1);
  history.end_step(level.parts());
  EXPECT_EQ(history.redo_steps(), 0u);
  EXPECT_FALSE(history.redo(level.parts()));
  EXPECT_EQ(level.map[5], 0);
  EXPECT_EQ(level.header.NUMBERACTORS, 1);
}

// Only steps that leave the level different are kept: a cell painted over and back, an
// actor retyped to its own type, the same background chosen again are none. An actor
// placed and removed again is one (the list keeps the removed entry).
TEST(LevelHistory, AStepThatEndsWhereItBeganIsNotKept) {
  LevelHistory history;
  Level level;
  level.paint(history, {{7, 8}});
  level.place(history, 4, 2, 2);
  history.end_step(level.parts());
  const struct {
    const char* name;
    void (*change)(Level&, LevelHistory&);
  } cases[] = {
      {"painted back",
       [](Level& l, LevelHistory& h) {
         l.paint(h, {{9, 16}, {9, 0}});
       }},
      {"same type", [](Level& l, LevelHistory& h) { l.place(h, 4, 2, 2); }},
      {"same background", [](Level& l, LevelHistory& h) { l.choose_background(h, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(level, history);
    EXPECT_TRUE(history.end_step(level.parts())) << "a step was open";
    EXPECT_EQ(history.undo_steps(), 1u);
  }
  ASSERT_TRUE(history.undo(level.parts()));
  EXPECT_EQ(level.map[7], 0);
  EXPECT_EQ(level.actors.size(), 1u);
  EXPECT_FALSE(history.end_step(level.parts())) << "no step open";
}

// Undo during a step (a key typed with the button held) ends the step first.
TEST(LevelHistory, UndoEndsAnOpenStepAndTakesItBack) {
  LevelHistory history;
  Level level;
  level.paint(history, {{4, 8}});
  ASSERT_TRUE(history.step_open());
  ASSERT_TRUE(history.undo(level.parts()));
  EXPECT_FALSE(history.step_open());
  EXPECT_EQ(level.map[4], 0);
}

TEST(LevelHistory, KeepsTheLastStepsUpToItsLimitAndClearEmptiesIt) {
  LevelHistory history;
  Level level;
  const size_t steps = LevelHistory::MAX_STEPS + 10;
  for (size_t i = 0; i < steps; ++i) {
    level.paint(history, {{static_cast<uint16_t>(i), 8}});
    history.end_step(level.parts());
  }
  EXPECT_EQ(history.undo_steps(), 256u) << "the 256 changes the guide promises";
  while (history.undo(level.parts())) {}
  for (size_t i = 0; i < steps; ++i) EXPECT_EQ(level.map[i], i < 10 ? 8 : 0) << i;
  history.clear();
  EXPECT_FALSE(history.redo(level.parts()));
  EXPECT_EQ(history.undo_steps() + history.redo_steps(), 0u);

  // A level opened during a step (a key typed with the button held): the new level's first
  // step notes the same cell and entry afresh.
  level.paint(history, {{3, 16}});
  level.place(history, 5, 1, 1);
  history.clear();
  const Level opened = level;
  level.paint(history, {{4, 40}, {3, 24}});
  level.place(history, 7, 2, 2);
  level.place(history, 6, 1, 1);
  history.end_step(level.parts());
  const Level changed = level;
  ASSERT_TRUE(history.undo(level.parts()));
  EXPECT_EQ(level, opened);
  ASSERT_TRUE(history.redo(level.parts()));
  EXPECT_EQ(level, changed);
}

// Steps that each change the whole map are kept to the byte budget, which holds nearly as
// many of them as of small steps; undo takes each back in turn.
// A level opened afterwards (clear) has the whole budget again.
TEST(LevelHistory, KeepsNearlyAsManyWholeMapStepsAndUndoesEach) {
  LevelHistory history;
  Level level;
  const size_t steps = LevelHistory::MAX_STEPS + 4;
  const auto value_of_step = [](size_t step) { return static_cast<uint16_t>(8 * (1 + step % 3)); };
  std::vector<std::pair<uint16_t, uint16_t>> cells(MAP_CELLS);
  for (const char* session : {"first level", "level opened next"}) {
    SCOPED_TRACE(session);
    for (size_t i = 0; i < steps; ++i) {
      for (int cell = 0; cell < MAP_CELLS; ++cell)
        cells[static_cast<size_t>(cell)] = {static_cast<uint16_t>(cell), value_of_step(i)};
      level.paint(history, cells);
      history.end_step(level.parts());
    }
    const size_t kept = history.undo_steps();
    EXPECT_GE(kept, LevelHistory::MAX_STEPS - 1);
    EXPECT_LE(kept, LevelHistory::MAX_STEPS);
    for (size_t undone = 1; undone <= kept; ++undone) {
      ASSERT_TRUE(history.undo(level.parts()));
      ASSERT_EQ(level.map[0], value_of_step(steps - 1 - undone)) << undone;
      ASSERT_EQ(level.map[MAP_CELLS - 1], value_of_step(steps - 1 - undone)) << undone;
    }
    EXPECT_FALSE(history.undo(level.parts()));
    history.clear();
  }
}

// A step is kept at the size of its changes, not of the room gathered while it was open (a
// growing list has room for twice the cells once it passes a power of two): steps of just over
// half the map each take half a whole-map step, so all 256 the guide promises stay.
TEST(LevelHistory, StepsOfHalfTheMapAreAllKept) {
  LevelHistory history;
  Level level;
  std::vector<std::pair<uint16_t, uint16_t>> cells((1 << 14) + 1);
  for (size_t i = 0; i < LevelHistory::MAX_STEPS + 4; ++i) {
    for (size_t cell = 0; cell < cells.size(); ++cell)
      cells[cell] = {static_cast<uint16_t>(cell), static_cast<uint16_t>(8 * (1 + i % 2))};
    level.paint(history, cells);
    history.end_step(level.parts());
  }
  EXPECT_EQ(history.undo_steps(), LevelHistory::MAX_STEPS);
}

// Steps that each retype every actor a level file holds cost more than a whole map's cells:
// they are kept to the same byte budget, so fewer of them are, and undo takes each back.
TEST(LevelHistory, StepsOfEveryActorAreKeptToTheByteBudgetToo) {
  LevelHistory history;
  Level level;
  level.header.NUMBERACTORS = MAX_SAVED_ACTORS;
  level.actors.assign(size_t(MAX_SAVED_ACTORS) + 1, ACTORRECORD{1, 0, 0});
  const size_t steps = LevelHistory::MAX_STEPS + 4;
  const auto type_of_step = [](size_t step) { return static_cast<int16_t>(2 + step % 3); };
  for (size_t i = 0; i < steps; ++i) {
    for (size_t entry = 1; entry <= size_t(MAX_SAVED_ACTORS); ++entry) {
      history.note_actor(level.parts(), entry);
      level.actors[entry].ID = type_of_step(i);
    }
    history.end_step(level.parts());
  }
  const size_t kept = history.undo_steps();
  EXPECT_GT(kept, 0u);
  EXPECT_LE(kept * MAX_SAVED_ACTORS * sizeof(LevelHistory::ActorChange),
            LevelHistory::MAX_KEPT_BYTES)
      << kept << " steps kept";
  EXPECT_LE(history.record_bytes(), LevelHistory::MAX_RECORD_BYTES);
  for (size_t undone = 1; undone <= kept; ++undone) {
    ASSERT_TRUE(history.undo(level.parts()));
    ASSERT_EQ(level.actors[1].ID, type_of_step(steps - 1 - undone)) << undone;
    ASSERT_EQ(level.actors[MAX_SAVED_ACTORS].ID, type_of_step(steps - 1 - undone)) << undone;
  }
  EXPECT_FALSE(history.undo(level.parts()));
}

// While a step is open its records take no more than the bound's share for it: the step's
// changes, and one bit per cell and per entry telling which it has noted. Once kept, the step
// takes no more than MAX_STEP_BYTES. The largest step changes every cell and every entry there
// can be, one placed past the list included; undone, it gives the level back.
TEST(LevelHistory, TheLargestStepStaysWithinItsShareOfTheBound) {
  LevelHistory history;
  Level level;
  level.header.XLENGTH = 512;
  level.header.NUMBERACTORS = MAX_SAVED_ACTORS;
  level.actors.assign(size_t(MAX_SAVED_ACTORS) + 1, ACTORRECORD{1, 0, 0});
  const Level before = level;
  const size_t empty_bytes = history.record_bytes();
  std::vector<std::pair<uint16_t, uint16_t>> cells;
  for (size_t index = 0; index < MAP_CELLS; ++index)
    cells.emplace_back(static_cast<uint16_t>(index), 8);
  level.paint(history, cells);
  for (size_t entry = 1; entry < LevelHistory::MAX_ACTOR_ENTRIES; ++entry) {
    history.note_actor(level.parts(), entry);
    if (entry >= level.actors.size()) level.actors.resize(entry + 1);
    level.actors[entry].ID = 2;
  }
  ASSERT_TRUE(history.step_open());
  EXPECT_LE(history.record_bytes(), LevelHistory::MAX_RECORD_BYTES - LevelHistory::MAX_KEPT_BYTES);
  EXPECT_TRUE(history.end_step(level.parts()));
  ASSERT_EQ(history.undo_steps(), 1u);
  EXPECT_LE(history.record_bytes() - empty_bytes, LevelHistory::MAX_STEP_BYTES);
  ASSERT_TRUE(history.undo(level.parts()));
  EXPECT_TRUE(level == before);
}

// The places of the step last moved, for bringing it into view: its cells as (column, row)
// and its actors' cells on both sides; nothing for a background alone, nor once an edit follows.
// Narrow levels too: on one of a single column every cell is in column 0.
TEST(LevelHistory, GivesThePlacesOfTheStepLastMoved) {
  for (const uint16_t width : {uint16_t{128}, uint16_t{2}, uint16_t{1}}) {
    SCOPED_TRACE(testing::Message() << "width " << width);
    LevelHistory history;
    Level level;
    level.header.XLENGTH = width;
    const int32_t column = width > 5 ? 5 : width - 1;
    level.paint(history, {{static_cast<uint16_t>(width * 3 + column), 8}});
    level.place(history, 9, 40, 7);
    history.end_step(level.parts());
    level.choose_background(history, 2);
    history.end_step(level.parts());
    const auto places = [&] {
      std::vector<std::pair<int32_t, int32_t>> seen;
      history.for_each_place_of_last_move(level.parts(),
                                          [&](int32_t c, int32_t r) { seen.emplace_back(c, r); });
      return seen;
    };
    EXPECT_TRUE(places().empty()) << "before any undo";
    ASSERT_TRUE(history.undo(level.parts()));
    EXPECT_TRUE(places().empty()) << "a background has no place";
    ASSERT_TRUE(history.undo(level.parts()));
    using Places = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(places(), (Places{{column, 3}, {40, 7}}))
        << "the added actor is on the redo side only";
    ASSERT_TRUE(history.redo(level.parts()));
    EXPECT_EQ(places(), (Places{{column, 3}, {40, 7}}));
    level.paint(history, {{static_cast<uint16_t>(column), 9}});
    history.end_step(level.parts());
    EXPECT_TRUE(places().empty()) << "an edit after the redo is no move through the history";
  }
}

// What the editor does to a level, as random steps of every kind.
void random_step(std::mt19937& random, LevelHistory& history, Level& level) {
  const int width = level.header.XLENGTH;
  const int kind = static_cast<int>(random() % 10);
  if (kind < 5) { // a stroke: rectangles like a brush's, painted over several passes
    const int passes = 1 + static_cast<int>(random() % 4);
    const int w = 1 + static_cast<int>(random() % 80), h = 1 + static_cast<int>(random() % 58);
    const auto value = static_cast<uint16_t>(8 * (random() % 4));
    for (int pass = 0; pass < passes; ++pass) {
      const int x0 = static_cast<int>(random() % (width - w + 1)),
                y0 = static_cast<int>(random() % (64 - h + 1));
      std::vector<std::pair<uint16_t, uint16_t>> cells;
      for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
          cells.emplace_back(static_cast<uint16_t>(y * width + x), value);
      level.paint(history, cells);
    }
  } else if (kind < 7) { // placements or retypes on a few cells (a held button moved)
    const int cells = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < cells; ++i)
      level.place(history, static_cast<int16_t>(random() % 4), static_cast<int16_t>(random() % 16),
                  static_cast<int16_t>(random() % 4));
  } else if (kind < 8) { // a removal
    if (level.header.NUMBERACTORS > 0)
      level.remove(history, 1 + random() % static_cast<size_t>(level.header.NUMBERACTORS));
  } else if (kind < 9) {
    if (random() % 2)
      level.choose_background(history, static_cast<uint8_t>(random() % 3));
    else {
      history.note_properties(level.parts());
      level.header.MUSIC = static_cast<uint8_t>(random() % 3);
    }
  } else { // a compound step: a block with actors on it
    level.paint(history, {{static_cast<uint16_t>(random() % MAP_CELLS), 16}});
    level.place(history, 7, static_cast<int16_t>(random() % 16), 5);
    if (level.header.NUMBERACTORS > 0) level.remove(history, 1);
  }
  history.end_step(level.parts());
}

// A session of 10,000 random steps of every kind, undos and redos, checked at every step
// against whole copies of the level, and the records held never above the stated bound.
TEST(LevelHistory, RandomSessionMatchesWholeLevelCopiesWithinTheBound) {
  std::mt19937 random(21);
  LevelHistory history;
  Level level;
  level.header.XLENGTH = 512;
  std::deque<Level> undo_copies; // the level before each kept step
  std::vector<Level> redo_copies;
  size_t most_bytes = 0;
  for (int step = 0; step < 10000; ++step) {
    const int choice = static_cast<int>(random() % 10);
    const Level before = level;
    if (choice < 6) {
      random_step(random, history, level);
      if (level != before) {
        undo_copies.push_back(before);
        if (undo_copies.size() > LevelHistory::MAX_STEPS) undo_copies.pop_front();
        redo_copies.clear();
      }
      ASSERT_EQ(history.undo_steps(), undo_copies.size()) << "step " << step;
    } else if (choice < 8) {
      ASSERT_EQ(history.undo(level.parts()), !undo_copies.empty());
      if (!undo_copies.empty()) {
        ASSERT_EQ(level, undo_copies.back()) << "undo at step " << step;
        undo_copies.pop_back();
        redo_copies.push_back(before);
      }
    } else {
      ASSERT_EQ(history.redo(level.parts()), !redo_copies.empty());
      if (!redo_copies.empty()) {
        ASSERT_EQ(level, redo_copies.back()) << "redo at step " << step;
        redo_copies.pop_back();
        undo_copies.push_back(before);
      }
    }
    most_bytes = std::max(most_bytes, history.record_bytes());
  }
  EXPECT_LE(most_bytes, LevelHistory::MAX_RECORD_BYTES);
  EXPECT_GT(history.undo_steps(), 100u) << "the session must fill the history";
  EXPECT_GT(level.header.NUMBERACTORS, 10) << "the session must place actors";
}

} // namespace
} // namespace tavix
