// What a find reply names, and the matches in reading order with the wrap, on small maps
// drawn as text ('a' solid tile 97, '.' tile 0).
#include "model/map_find.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/globals.h"
#include "model/map_cells.h"

namespace tavix {
namespace {

using Kind = FindTarget::Kind;

// The helpers write the global level and actor list that the searches read, hence the reset before
// and after each test.
class MapFind : public testing::Test {
protected:
  void SetUp() override { reset_globals(); }
  void TearDown() override { reset_globals(); }

  // Cells beyond the drawn rows are not cleared here; a test that draws a smaller map after a
  // larger one leaves old values in storage outside the new grid. Rows must be of equal length,
  // since the first sets the width.
  static void set_map(const std::vector<std::string>& rows) {
    LEVEL.XLENGTH = static_cast<uint16_t>(rows[0].size());
    LEVEL.YLENGTH = static_cast<uint16_t>(rows.size());
    for (size_t y = 0; y < rows.size(); ++y)
      for (size_t x = 0; x < rows[y].size(); ++x)
        LEVELDATA[y * rows[0].size() + x] = rows[y][x] == '.' ? 0 : solid_tile_value(rows[y][x]);
  }
  // Entry 0 of the list is a placeholder, so the given actors become entries 1 onwards and the
  // level's count is one less than the list's size.
  static void set_actors(const std::vector<ACTORRECORD>& actors) {
    ACTOR.assign(1, ACTORRECORD{});
    ACTOR.insert(ACTOR.end(), actors.begin(), actors.end());
    LEVEL.NUMBERACTORS = static_cast<int16_t>(actors.size());
  }
};

// A bare number follows the flag, while a prefix overrides it: "M999" is a masked tile even when
// numbers mean actors. The upper limits are tested from both sides: 1999 and 2000 for solid tiles,
// 999 and 1000 for masked ones, 295 and 296 for actors. Leading zeros count towards the digit
// limit, so "00412" is tile 412 but "000412" names nothing.
TEST_F(MapFind, ReplyNamesATileOrAnActorType) {
  const struct {
    const char* reply;
    bool numbers_are_actors;
    Kind kind;
    int32_t value;
  } cases[] = {
      {"412", false, Kind::CELL_VALUE, solid_tile_value(412)},
      {"0", false, Kind::CELL_VALUE, 0},
      {"a70", false, Kind::ACTOR_TYPE, 70},
      {"m0", false, Kind::CELL_VALUE, masked_tile_value(0)},
      {"1999", false, Kind::CELL_VALUE, solid_tile_value(1999)},
      {"12", true, Kind::ACTOR_TYPE, 12},
      {"295", true, Kind::ACTOR_TYPE, 295},
      {"m7", false, Kind::CELL_VALUE, masked_tile_value(7)},
      {"M999", true, Kind::CELL_VALUE, masked_tile_value(999)},
      {"a12", false, Kind::ACTOR_TYPE, 12},
      {"A295", false, Kind::ACTOR_TYPE, 295},
      {"purple fountain #3", false, Kind::ACTOR_TYPE, 3},
      {"PURPLE FOUNTAIN", false, Kind::ACTOR_TYPE, 2},
      {"Star", false, Kind::ACTOR_TYPE, 32},
      {"00412", false, Kind::CELL_VALUE, solid_tile_value(412)}, // five digits at most
      {"a00070", false, Kind::ACTOR_TYPE, 70},
      // Names nothing.
      {"", false, Kind::NONE, 0},
      {"2000", false, Kind::NONE, 0},
      {"296", true, Kind::NONE, 0},
      {"a296", false, Kind::NONE, 0},
      {"m1000", false, Kind::NONE, 0},
      {"m", false, Kind::NONE, 0},
      {"a", false, Kind::NONE, 0},
      {"-1", false, Kind::NONE, 0},
      {"4 1", false, Kind::NONE, 0},
      {"99999999999", false, Kind::NONE, 0},
      {"000412", false, Kind::NONE, 0},
      {"m000007", false, Kind::NONE, 0},
      {"41:", false, Kind::NONE, 0}, // the characters either side of the digits
      {"/41", false, Kind::NONE, 0},
      {"no such actor", false, Kind::NONE, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    const auto target = parse_find_reply(c.reply, c.numbers_are_actors);
    // Kind::NONE in the table stands for a reply without a target, not for a target of that kind.
    // The check has to come before the fields are read.
    ASSERT_EQ(target.has_value(), c.kind != Kind::NONE);
    if (!target) continue;
    EXPECT_EQ(target->kind, c.kind);
    EXPECT_EQ(target->value, c.value);
  }
}

// Reading order goes by row first, then column, so (2,0) comes before (0,2). The starting cell
// need not be a match: from (3,1) the search runs on to (0,2). A start at column -1 lies before
// the first cell, which lets (0,0) itself be found.
TEST_F(MapFind, MatchesComeInReadingOrderAndWrapAfterTheLast) {
  set_map({"a.a.", "....", "a..a"});
  const FindTarget a{Kind::CELL_VALUE, solid_tile_value('a')};
  const std::vector<MapMatch> all = {{0, 0}, {2, 0}, {0, 2}, {3, 2}};
  EXPECT_EQ(find_matches(a), all);
  const struct {
    int32_t column, row;
    MapMatch next;
  } cases[] = {
      {0, 0, {2, 0}}, // strictly after: the cell itself is not its own next
      {1, 0, {2, 0}},  {2, 0, {0, 2}},
      {3, 1, {0, 2}},  {3, 2, {0, 0}}, // the last match wraps to the first
      {-1, 0, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
    const auto next = match_after(a, c.column, c.row);
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, c.next);
  }
  set_map({"....", ".a..", "...."});
  // The wrap comes back round to the starting cell, so a result does not mean that there is a
  // second match. Only a search without any match gives nothing.
  EXPECT_EQ(match_after(a, 1, 1), (MapMatch{1, 1})) << "the only match follows itself";
  EXPECT_FALSE(match_after(FindTarget{Kind::CELL_VALUE, solid_tile_value('b')}, 0, 0))
      << "no match";
  EXPECT_FALSE(match_after(FindTarget{}, 0, 0)) << "no find";
}

TEST_F(MapFind, ActorMatchesLeaveOutDeletedEntriesAndActorsOutsideTheMap) {
  set_map({"....", "....", "...."});
  // The records are type, column, row. They are out of reading order on purpose, and two actors of
  // type 5 share (1,0). The one at column 4 is just past the right edge of a map four cells wide.
  set_actors(
      {{5, 3, 2}, {5, 1, 0}, {7, 2, 0}, {-1, 0, 1}, {5, 4, 0}, {5, 1, 0}, {5, 0, 2}, {0, 2, 1}});
  EXPECT_EQ(find_matches(FindTarget{Kind::ACTOR_TYPE, 0}), (std::vector<MapMatch>{{2, 1}}))
      << "type 0, the hero";
  EXPECT_EQ(find_matches(FindTarget{Kind::ACTOR_TYPE, 5}),
            (std::vector<MapMatch>{{1, 0}, {0, 2}, {3, 2}}))
      << "sorted, one match for two actors on a cell, none past the right edge";
  EXPECT_TRUE(find_matches(FindTarget{Kind::ACTOR_TYPE, -1}).empty())
      << "a deleted entry is no actor";
  // The list still holds all eight actors, but only entries 1 and 2, at (3,2) and (1,0), now
  // count. The type 5 actor at (0,2) is entry 7 and drops out.
  LEVEL.NUMBERACTORS = 2;
  EXPECT_EQ(find_matches(FindTarget{Kind::ACTOR_TYPE, 5}), (std::vector<MapMatch>{{1, 0}, {3, 2}}))
      << "only the entries the level counts";
}

TEST_F(MapFind, CellsWithoutStorageAreNoMatch) {
  // 64 x 512: the bottom-right cell has no storage and reads as tile 0.
  LEVEL.XLENGTH = 64;
  LEVEL.YLENGTH = 512;
  // With a nonzero value in every stored cell, the corner is the only one that reads 0. A search
  // that compared values without asking for storage would report it as a match for tile 0.
  LEVELDATA.fill(solid_tile_value(3));
  EXPECT_EQ(find_matches(FindTarget{Kind::CELL_VALUE, 0}).size(), 0u);
  // The grid has 64 * 512 = 32768 cells and one less is stored, so the count shows that the other
  // cells are found and the list is not cut short.
  EXPECT_EQ(find_matches(FindTarget{Kind::CELL_VALUE, solid_tile_value(3)}).size(),
            size_t{MAP_CELLS});
}

} // namespace
} // namespace tavix
