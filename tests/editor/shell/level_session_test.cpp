// A random editing session through the main loop, pass by pass: strokes, actors placed,
// removed and retyped, background and music choices, undos, redos and saves. After every
// event the level is checked against whole copies of it (the level before each step kept
// for undo, after each step taken back for redo) and LEVELSAVED against a byte comparison
// of what a save would write with the file last saved.
#include <deque>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "editor/editing/brush.h"
#include "editor/level/level_file.h"
#include "editor/shell/main_loop.h"
#include "model/globals.h"
#include "model/level_edits.h"
#include "model/level_format.h"
#include "model/startup.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "support/actor_lists.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {
namespace {

constexpr uint16_t LEFT = 1;
constexpr uint16_t RIGHT = 2;

struct LevelCopy {
  uint8_t background, music;
  int16_t number_actors;
  std::vector<ACTORRECORD> actors;
  std::array<uint16_t, MAP_CELLS> map;

  static LevelCopy now() {
    return LevelCopy{LEVEL.BACKGROUND, LEVEL.MUSIC, LEVEL.NUMBERACTORS, ACTOR, LEVELDATA};
  }
  bool operator==(const LevelCopy& other) const {
    return std::tie(background, music, number_actors, map) ==
               std::tie(other.background, other.music, other.number_actors, other.map) &&
           same_actors(actors, other.actors);
  }
  bool operator!=(const LevelCopy& other) const { return !(*this == other); }
};

class LevelSessionTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    empty_level();
  }
  // An empty 512 x 64 level A1 in TILES mode, with nothing in its history.
  static void empty_level() {
    initialise_globals();
    TAVIX = TAVIXRECORD{1, 1};
    LEVEL.XLENGTH = 512;
    LEVEL.YLENGTH = 64;
    ACTOR.assign(1, ACTORRECORD{});
    EDITMODE = TILES;
    ACTORSON = FALSE;
  }
  static void pass(int x, int y, uint16_t buttons) {
    platform::mouse_host_move(x, y);
    platform::mouse_host_buttons(buttons);
    INTERFACE();
  }
  static void keys(const std::string& typed) {
    for (const char c : typed) platform::keyboard_push(static_cast<uint8_t>(c));
    pass(0, 16, 0);
  }
};

TEST_F(LevelSessionTest, RandomSessionMatchesWholeLevelCopiesAndTheSavedFile) {
  ASSERT_TRUE(SAVELEVEL());
  std::mt19937 random(32);
  std::deque<LevelCopy> undo_copies;
  std::deque<LevelCopy> redo_copies;
  int saves = 0, saved_marks = 0, placed = 0;
  for (int event = 0; event < 2000; ++event) {
    const LevelCopy before = LevelCopy::now();
    const int kind = static_cast<int>(random() % 20);
    bool history_move = false, undo = false;
    if (kind < 6) { // a stroke of a small brush over one to three passes
      const auto tile = static_cast<int>(random() % 3);
      CLEARBUFFER();
      store_buffer_block(1 + static_cast<int>(random() % 6), 1 + static_cast<int>(random() % 4),
                         [&](int, int) { return solid_tile_value(tile); });
      int x = static_cast<int>(random() % 640), y = 16 + static_cast<int>(random() % 464);
      for (int p = 1 + static_cast<int>(random() % 3); p > 0; --p, x = (x + 8) % 640)
        pass(x, y, LEFT);
      pass(x, y, 0);
    } else if (kind < 11) { // actors: a click on a random cell of the view or on an actor
      EDITMODE = ACTORS;
      ACTORBUFFER = static_cast<int16_t>(random() % 3);
      int x = static_cast<int>(random() % 640), y = 16 + static_cast<int>(random() % 464);
      if (LEVEL.NUMBERACTORS > 0 && random() % 2) {
        const ACTORRECORD& actor = ACTOR[1 + random() % static_cast<size_t>(LEVEL.NUMBERACTORS)];
        x = (actor.XPOSITION - LEVELPOSITION.X) * 8 + 4;
        y = (actor.YPOSITION - LEVELPOSITION.Y + 2) * 8 + 4;
      }
      if (x >= 0 && x < 640 && y >= 16 && y < 480) {
        pass(x, y, random() % 3 ? LEFT : RIGHT);
        pass(x, y, 0);
      }
      EDITMODE = TILES;
      placed += LEVEL.NUMBERACTORS > before.number_actors;
    } else if (kind < 13) { // "5" or "6" and an entry of the list
      keys(std::string(random() % 2 ? "5" : "6") + std::to_string(1 + random() % 3) + "\r");
    } else if (kind < 19) {
      undo = random() % 2;
      static const char* const MOVES[] = {"u", "\x1a", "r", "\x19"};
      keys(MOVES[(undo ? 0 : 2) + random() % 2]);
      history_move = true;
    } else {
      keys("sy\r ");
      ++saves;
    }

    const LevelCopy after = LevelCopy::now();
    if (history_move) {
      // Undo goes back to the newest copy kept for undo and keeps the level for redo; redo
      // the other way round. With no copy the level stays.
      auto& from = undo ? undo_copies : redo_copies;
      auto& to = undo ? redo_copies : undo_copies;
      if (from.empty()) {
        ASSERT_EQ(after, before) << "event " << event << ": nothing to move";
      } else {
        ASSERT_EQ(after, from.back()) << "event " << event << (undo ? ": undo" : ": redo");
        from.pop_back();
        to.push_back(before);
      }
    } else if (after != before) {
      undo_copies.push_back(before);
      if (undo_copies.size() > LevelHistory::MAX_STEPS) undo_copies.pop_front();
      redo_copies.clear();
    }
    const bool same_as_file =
        encode_level_file(LEVEL, ACTOR, LEVEL.NUMBERACTORS, LEVELDATA) == read_file("A1.mni");
    ASSERT_EQ(LEVELSAVED, same_as_file ? TRUE : FALSE) << "event " << event;
    saved_marks += LEVELSAVED == TRUE;
  }
  EXPECT_GT(saves, 50);
  EXPECT_GT(placed, 50);
  EXPECT_GT(saved_marks, 100) << "the session must come back to the saved level often";
}

// A history key read in the pass that lets go of a stroke: the stroke ends there, and the
// mark follows it. Here the stroke puts the saved map back, so with nothing to redo the level
// is saved again.
TEST_F(LevelSessionTest, AHistoryKeyInTheReleasePassEndsTheStrokeAndTheMarkFollows) {
  const struct {
    const char* key;
    bool back_to_file; // the level is the saved one afterwards
  } cases[] = {{"r", true}, {"\x19", true}, {"u", false}, {"\x1a", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    empty_level();
    ASSERT_TRUE(SAVELEVEL());
    for (const int tile : {1, 0}) { // a stroke, then one that stamps the saved tile back
      CLEARBUFFER();
      store_buffer_block(1, 1, [&](int, int) { return solid_tile_value(tile); });
      pass(100, 100, LEFT);
      if (tile == 1) pass(100, 100, 0);
    }
    ASSERT_EQ(LEVELSAVED, FALSE);
    platform::keyboard_push(static_cast<uint8_t>(c.key[0]));
    pass(100, 100, 0);
    const bool same_as_file =
        encode_level_file(LEVEL, ACTOR, LEVEL.NUMBERACTORS, LEVELDATA) == read_file("A1.mni");
    EXPECT_EQ(same_as_file, c.back_to_file);
    EXPECT_EQ(LEVELSAVED, same_as_file ? TRUE : FALSE);
  }
}

} // namespace
} // namespace tavix::test_support
