// The session a newcomer makes by following the guide alone: take a block of tiles, stamp
// it, place an actor, save and reload. The script is the guide's steps as written there.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/globals.h"
#include "model/level_format.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

constexpr int LEVEL_WIDTH = 512;
constexpr uint16_t solid(int n) { return static_cast<uint16_t>(8 * n); }

// Tiles 8-11 of the picker's top row and 48-51 under them, stamped from cell (53, 21).
const std::vector<std::vector<uint16_t>> STAMPED_BLOCK = {
    {solid(8), solid(9), solid(10), solid(11)}, {solid(48), solid(49), solid(50), solid(51)}};
constexpr int BLOCK_X = 53, BLOCK_Y = 21;
// The actor picker's 9th cell of its second row, placed on cell (55, 23).
constexpr int PICKED_CELL = 20 + 8;
constexpr int16_t ACTOR_X = 55, ACTOR_Y = 23;

std::string script_text() {
  std::ifstream in(std::string(TAVIX_SOURCE_DIR) + "/tests/guide/new_reader.script",
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string brush_json() {
  std::string out = "[";
  for (size_t r = 0; r < STAMPED_BLOCK.size(); ++r) {
    out += r ? ", [" : "[";
    for (size_t i = 0; i < STAMPED_BLOCK[r].size(); ++i)
      out += (i ? ", " : "") + std::to_string(STAMPED_BLOCK[r][i]);
    out += "]";
  }
  return out + "]";
}

// Cells of the block that do not hold it in map, as "(x, y)".
std::string cells_off_block(const uint16_t* map) {
  std::string off;
  for (size_t row = 0; row < STAMPED_BLOCK.size(); ++row)
    for (size_t column = 0; column < STAMPED_BLOCK[row].size(); ++column) {
      const int x = BLOCK_X + static_cast<int>(column), y = BLOCK_Y + static_cast<int>(row);
      if (map[y * LEVEL_WIDTH + x] != STAMPED_BLOCK[row][column])
        off += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
    }
  return off;
}

using NewReaderTest = EditorRunTest;

TEST_F(NewReaderTest, BlockActorSaveAndReloadByTheGuide) {
  const LevelFile original = level_file("A1.mni");
  ASSERT_EQ(original.header.XLENGTH, LEVEL_WIDTH);
  ASSERT_NE(cells_off_block(original.map.data()), "") << "the block must change the level";
  const int16_t type = picker_type(PICKED_CELL);
  const size_t actors_before = original.actors.size() - 1; // element 0 is unused

  const std::string script = script_text();
  ASSERT_FALSE(script.empty());
  ASSERT_EQ(run(script), RAN_OUT);

  EXPECT_EQ(dump_field("brush.json", "brush"), brush_json());
  EXPECT_EQ(dump_field("placed.json", "editmode"), "\"ACTORS\"");
  EXPECT_EQ(dump_field("placed.json", "actorbuffer"), std::to_string(type));
  EXPECT_EQ(dump_text("saved.json", 1), "Level Saved - Press Any Key");

  // The file: the block in the map, the new actor last, nothing else gained or lost.
  const LevelFile written = level_file("A1.mni");
  EXPECT_EQ(cells_off_block(written.map.data()), "");
  ASSERT_EQ(written.actors.size() - 1, actors_before + 1);
  EXPECT_EQ(written.actors.back().ID, type);
  EXPECT_EQ(written.actors.back().XPOSITION, ACTOR_X);
  EXPECT_EQ(written.actors.back().YPOSITION, ACTOR_Y);
  int changed_cells = 0;
  for (int i = 0; i < MAP_CELLS; ++i) changed_cells += written.map[i] != original.map[i];
  int block_changes = 0;
  for (size_t row = 0; row < STAMPED_BLOCK.size(); ++row)
    for (size_t column = 0; column < STAMPED_BLOCK[row].size(); ++column)
      block_changes += original.map[(BLOCK_Y + row) * LEVEL_WIDTH + BLOCK_X + column] !=
                       STAMPED_BLOCK[row][column];
  EXPECT_EQ(changed_cells, block_changes);

  // The reload shows the same level, saved, back in Tiles mode.
  EXPECT_EQ(dump_field("reloaded.json", "level"), "1");
  EXPECT_EQ(dump_field("reloaded.json", "levelsaved"), "true");
  EXPECT_EQ(dump_field("reloaded.json", "editmode"), "\"TILES\"");
  EXPECT_EQ(cells_off_block(LEVELDATA.data()), "");
  ASSERT_EQ(static_cast<size_t>(LEVEL.NUMBERACTORS), actors_before + 1);
  EXPECT_EQ(ACTOR.back().ID, type);
  EXPECT_EQ(ACTOR.back().XPOSITION, ACTOR_X);
  EXPECT_EQ(ACTOR.back().YPOSITION, ACTOR_Y);
}

} // namespace
} // namespace tavix::test_support
