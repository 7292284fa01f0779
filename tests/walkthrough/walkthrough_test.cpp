// One user session from opening the sample level to reloading it after a save: painting
// from both tile pickers and the block library, undo, actor editing, save and reload.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_format.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

using Block = std::vector<std::vector<uint16_t>>;
using Map = std::array<uint16_t, MAP_CELLS>;

// The session. Every step lands on the editor's next poll, so each press is followed by a
// wait that lets a main-loop pass (or the picker's drag loop) see it.
constexpr const char* SESSION = R"(
# Open level 1 of episode 1; the level is unchanged, so no save is offered first.
wait 8
key l
wait 2
line 1
wait 2
line 1
wait 8
dump opened.json

# Solid tiles: "1" shows the picker grid (tile n at x 160 + 8 (n mod 40), y 40 + 8 (n div 40)).
# Anchor (170, 50) rounds down to (168, 48), the release (190, 60) up to (192, 64): grid
# columns 1-3 of rows 1-2, tiles 41-43 over 81-83.
key 1
wait 4
mouse 170 50 r
wait 3
mouse 190 60 r
wait 3
mouse 190 60
wait 4
dump solid.json
# One click stamps them with the top-left on map cell (25, 23).
mouse 200 200 l
wait 1
mouse 200 200
wait 2

# Masked tiles: "2" shows masked tile m at x 160 + 8 (m mod 40), y 104 + 8 (m div 40).
# (250, 130) to (265, 135) gives (248, 128) to (272, 136): columns 11-13 of row 3, tiles
# 131-133, stamped on cells (40, 35)-(42, 35).
key 2
wait 4
mouse 250 130 r
wait 3
mouse 265 135 r
wait 3
mouse 265 135
wait 4
dump masked.json
mouse 320 300 l
wait 1
mouse 320 300
wait 2

# Library: "4" shows the sheet from row 0; a right drag from (153, 17) to (207, 87) takes
# library rows 0-8, columns 19-25 (the tree) and returns to the level, where a click
# stamps it on cells (60, 10)-(66, 18).
key 4
wait 4
mouse 153 17 r
wait 3
mouse 207 87 r
wait 3
mouse 207 87
wait 4
dump library.json
mouse 480 100 l
wait 1
mouse 480 100
wait 2

# A slip: the button held down over three cursor cells, (39, 32), (41, 32) and (43, 34),
# smears the tree over the masked tiles. The held button is one stroke.
mouse 312 272 l
wait 3
mouse 328 272 l
wait 3
mouse 344 288 l
wait 3
mouse 344 288
wait 2

# Undo takes back the smear, then the tree; redo puts the tree back.
key u
wait 4
key u
wait 4
key r
wait 4

# Actors: "E" switches to ACTORS; "3" shows the type grid, and the click on cell 123
# (column 3, row 6) chooses that type and nothing else: the picker returns once it is let
# go, so no actor lands on cell (12, 24) under it. Then a click places one on (62, 50), and
# a right click removes the springboard standing on (39, 14).
key e
wait 4
key 3
wait 4
mouse 100 212 l
wait 4
mouse 100 212
wait 2
mouse 500 420 l
wait 1
mouse 500 420
wait 2
mouse 316 132 r
wait 1
mouse 316 132
wait 2

# Back in TILES mode the view shows no actor boxes, as after a load. The pointer rests where
# it stays until the reload.
key e
wait 4
mouse 600 460
wait 4
screenshot before.png
dump before.json

# Save: "Save Y/N ? ", y, then the confirmation waits for a key.
key s
wait 4
dump prompt.json
line y
wait 8
dump saved.json
key space
wait 4

# Reload: the level was just saved, so the episode and level prompts come at once.
key l
wait 2
line 1
wait 2
line 1
wait 8
dump after.json
# The load clears the whole screen and leaves the text line empty; "E" twice writes the
# resting line again (back in TILES), and a step to the next cell and back brings the
# coordinates back, since they are written only when the pointer changes cell.
key e
wait 4
key e
wait 4
mouse 608 460
wait 4
mouse 600 460
wait 4
screenshot after.png
)";

constexpr int LEVEL_WIDTH = 512;

// Solid tile n and masked tile m as map cell values.
constexpr uint16_t solid(int n) { return static_cast<uint16_t>(8 * n); }
constexpr uint16_t masked(int m) { return static_cast<uint16_t>(16000 + 40 * m); }

const Block SOLID_BLOCK = {{solid(41), solid(42), solid(43)}, {solid(81), solid(82), solid(83)}};
const Block MASKED_BLOCK = {{masked(131), masked(132), masked(133)}};

struct Cell {
  int16_t x, y;
};
constexpr Cell SOLID_AT{25, 23};
constexpr Cell MASKED_AT{40, 35};
constexpr Cell TREE_AT{60, 10};
constexpr Cell SMEAR_PASSES[] = {{39, 32}, {41, 32}, {43, 34}};
constexpr Cell PICKER_CLICK_AT{12, 24};
constexpr Cell SECOND_ACTOR_AT{62, 50};
constexpr Cell SPRINGBOARD_AT{39, 14};
constexpr int16_t SPRINGBOARD = 33;
constexpr int PICKER_CELL = 6 * 20 + 3;

// Library rows 0-8, columns 19-25 of LIBRARY.TVX (80 cells of 16 bits per row).
Block library_tree(const std::vector<uint8_t>& library) {
  Block tree;
  for (int row = 0; row <= 8; ++row) {
    tree.emplace_back();
    for (int column = 19; column <= 25; ++column) {
      const size_t at = static_cast<size_t>(row * 80 + column) * 2;
      tree.back().push_back(static_cast<uint16_t>(library.at(at) | library.at(at + 1) << 8));
    }
  }
  return tree;
}

void stamp(Map& map, const Block& block, Cell at) {
  for (size_t row = 0; row < block.size(); ++row)
    for (size_t column = 0; column < block[row].size(); ++column)
      map[static_cast<size_t>((at.y + static_cast<int>(row)) * LEVEL_WIDTH + at.x +
                              static_cast<int>(column))] = block[row][column];
}

// "[[a, b], [c]]", the way the dump writes the brush and the actor list.
template <typename Row> std::string json_rows(const std::vector<Row>& rows) {
  std::string out = "[";
  for (size_t r = 0; r < rows.size(); ++r) {
    out += r ? ", [" : "[";
    for (size_t i = 0; i < rows[r].size(); ++i) out += (i ? ", " : "") + std::to_string(rows[r][i]);
    out += "]";
  }
  return out + "]";
}

std::string actors_json(const std::vector<ACTORRECORD>& actors) {
  std::vector<std::vector<int>> rows;
  for (const ACTORRECORD& actor : actors)
    rows.push_back({actor.ID, actor.XPOSITION, actor.YPOSITION});
  return json_rows(rows);
}

std::string header_json(const LEVELHEADER& header, int datastart, int numberactors) {
  return "{\"background\": " + std::to_string(header.BACKGROUND) +
         ", \"music\": " + std::to_string(header.MUSIC) +
         ", \"xlength\": " + std::to_string(header.XLENGTH) +
         ", \"ylength\": " + std::to_string(header.YLENGTH) +
         ", \"datastart\": " + std::to_string(datastart) +
         ", \"numberactors\": " + std::to_string(numberactors) + "}";
}

// "" when the maps agree, else where they first differ and how many cells do.
std::string map_difference(const Map& actual, const Map& expected) {
  std::string first;
  int differing = 0;
  for (int i = 0; i < MAP_CELLS; ++i) {
    if (actual[i] == expected[i]) continue;
    if (differing++ == 0)
      first = "cell (" + std::to_string(i % LEVEL_WIDTH) + ", " + std::to_string(i / LEVEL_WIDTH) +
              ") holds " + std::to_string(actual[i]) + ", expected " + std::to_string(expected[i]);
  }
  return differing ? first + " (" + std::to_string(differing) + " cells differ)" : "";
}

using WalkthroughTest = EditorRunTest;

TEST_F(WalkthroughTest, PaintedLevelSurvivesSaveAndReload) {
  const LevelFile original = level_file("A1.mni");
  const Block tree = library_tree(read_file("LIBRARY.TVX"));
  ASSERT_EQ(original.header.XLENGTH, LEVEL_WIDTH);
  std::vector<ACTORRECORD> actors(original.actors.begin() + 1, original.actors.end());
  const auto anchored_at = [&](Cell cell) {
    return std::find_if(actors.begin(), actors.end(), [&](const ACTORRECORD& actor) {
      return actor.XPOSITION == cell.x && actor.YPOSITION == cell.y;
    });
  };
  ASSERT_NE(anchored_at(SPRINGBOARD_AT), actors.end());
  ASSERT_EQ(anchored_at(SPRINGBOARD_AT)->ID, SPRINGBOARD);
  ASSERT_EQ(anchored_at(PICKER_CLICK_AT), actors.end());
  ASSERT_EQ(anchored_at(SECOND_ACTOR_AT), actors.end());

  // What the level must look like: the three stamps on the loaded map; the smear is undone
  // to the map as it was just before it, which keeps the masked tiles it covered, and the
  // tree taken back with it is put back.
  Map painted = original.map;
  stamp(painted, SOLID_BLOCK, SOLID_AT);
  stamp(painted, MASKED_BLOCK, MASKED_AT);
  stamp(painted, tree, TREE_AT);
  Map smeared = painted;
  for (Cell pass : SMEAR_PASSES) stamp(smeared, tree, pass);
  ASSERT_NE(map_difference(smeared, painted), "") << "the smear must change cells for undo to show";

  const int16_t picked = picker_type(PICKER_CELL);
  anchored_at(SPRINGBOARD_AT)->ID = -1;
  actors.push_back({picked, SECOND_ACTOR_AT.x, SECOND_ACTOR_AT.y});
  std::vector<ACTORRECORD> live;
  std::copy_if(actors.begin(), actors.end(), std::back_inserter(live),
               [](const ACTORRECORD& actor) { return actor.ID >= 0; });
  const int listed = static_cast<int>(actors.size());
  const int saved = static_cast<int>(live.size());

  ASSERT_EQ(run(SESSION), RAN_OUT);

  EXPECT_EQ(dump_field("opened.json", "episode"), "1");
  EXPECT_EQ(dump_field("opened.json", "level"), "1");
  EXPECT_EQ(dump_field("opened.json", "levelsaved"), "true");

  // Each pick replaced the brush with exactly the block under the rectangle.
  EXPECT_EQ(dump_field("solid.json", "brush"), json_rows(SOLID_BLOCK));
  EXPECT_EQ(dump_field("masked.json", "brush"), json_rows(MASKED_BLOCK));
  EXPECT_EQ(dump_field("library.json", "brush"), json_rows(tree));
  EXPECT_EQ(dump_field("library.json", "libraryposition"), "0");

  // Before the save: the list keeps the removed springboard as a deleted entry.
  EXPECT_EQ(dump_field("before.json", "editmode"), "\"TILES\"");
  EXPECT_EQ(dump_field("before.json", "levelsaved"), "false");
  EXPECT_EQ(dump_field("before.json", "levelposition"), "[0, 0]");
  EXPECT_EQ(dump_field("before.json", "actorbuffer"), std::to_string(picked));
  EXPECT_EQ(dump_field("before.json", "actors"), actors_json(actors));
  EXPECT_EQ(dump_field("before.json", "header"),
            header_json(original.header, original.header.DATASTART, listed));

  EXPECT_EQ(dump_text("prompt.json", 1), "Save Y/N ?");
  EXPECT_EQ(dump_text("saved.json", 1), "Level Saved - Press Any Key");
  // The save wrote only the live actors and left the list as it was; DATASTART now holds
  // the actor word count written.
  EXPECT_EQ(dump_field("saved.json", "levelsaved"), "true");
  EXPECT_EQ(dump_field("saved.json", "actors"), actors_json(actors));
  EXPECT_EQ(dump_field("saved.json", "header"), header_json(original.header, 3 * saved, listed));

  // The file holds the painted map and the live actors in list order.
  const LevelFile written = level_file("A1.mni");
  EXPECT_EQ(map_difference(written.map, painted), "");
  EXPECT_EQ(actors_json({written.actors.begin() + 1, written.actors.end()}), actors_json(live));

  // The reload gives the same level: the deleted entry is gone from the list and DATASTART
  // is the map offset again, 6 header bytes and 6 bytes per actor; nothing else differs.
  EXPECT_EQ(dump_field("after.json", "episode"), "1");
  EXPECT_EQ(dump_field("after.json", "level"), "1");
  EXPECT_EQ(dump_field("after.json", "levelsaved"), "true");
  EXPECT_EQ(dump_field("after.json", "editmode"), "\"TILES\"");
  EXPECT_EQ(dump_field("after.json", "actors"), actors_json(live));
  EXPECT_EQ(dump_field("after.json", "header"), header_json(original.header, 6 + 6 * saved, saved));
  EXPECT_EQ(map_difference(LEVELDATA, painted), "");
  EXPECT_EQ(dump_text("after.json", 1), "");
  // With the text line written again the screen is the same to the byte: same view
  // position, edit mode and pointer cell, and the deleted entry was never drawn.
  EXPECT_TRUE(read_file("after.png") == read_file("before.png"));
  EXPECT_FALSE(read_file("after.png").empty());
}

} // namespace
} // namespace tavix::test_support
