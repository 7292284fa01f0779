/*
 * Checks the fixed actor table, the ACTORCODE records after READACTORS has run, and the
 * descriptions looked up by type number. Type numbers run from 0 to 295, but only 223 of them have
 * a row; the other 73 must end up with a SPRITE of -2.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "model/actor_table.h"
#include "model/globals.h"
#include "support/editor_fixture.h"

namespace tavix {
namespace {

using ActorTableTest = test_support::EditorTest;

TEST_F(ActorTableTest, RowsAreDistinctKnownTypesInIncreasingOrder) {
  ASSERT_EQ(ACTOR_TABLE_ROWS, 223u);
  std::set<int> types;
  for (size_t i = 0; i < ACTOR_TABLE_ROWS; ++i) {
    const ActorTableRow& row = ACTOR_TABLE[i];
    EXPECT_GE(row.type, 0);
    EXPECT_LT(row.type, ACTOR_TYPES);
    if (i > 0) {
      // Strictly greater than the row before rules out duplicates as well as disorder.
      EXPECT_GT(row.type, ACTOR_TABLE[i - 1].type) << "row " << i;
    }
    types.insert(row.type);
  }
  EXPECT_EQ(types.size(), 223u);
}

TEST_F(ActorTableTest, ReadActorsFillsEveryTypeNumber) {
  READACTORS();
  struct Case {
    int type;
    ACTORCODERECORD code;
  };
  const Case cases[] = {
      {0, {-3, 0, 0}},    {1, {-1, 571, 1}},   {8, {-1, 532, 1}},   {9, {-2, -2, 0}},
      {22, {-1, 576, 1}}, {135, {228, 0, -2}}, {181, {-1, 560, 1}}, {221, {456, 540, -3}},
      {283, {385, 0, 3}}, {293, {-2, -2, 0}},  {294, {65, 516, 0}}, {295, {3, 516, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(ACTORCODE[c.type].SPRITE, c.code.SPRITE);
    EXPECT_EQ(ACTORCODE[c.type].IMPOSEDSPRITE, c.code.IMPOSEDSPRITE);
    EXPECT_EQ(ACTORCODE[c.type].SPECIAL, c.code.SPECIAL);
  }
  auto sprites = [](int16_t value) {
    return std::count_if(ACTORCODE.begin(), ACTORCODE.end(),
                         [&](const ACTORCODERECORD& c) { return c.SPRITE == value; });
  };
  // SPRITE -2 stands for a type without a row, so 296 - 73 leaves 223. These totals can also
  // expose a wrong SPRITE in types that the cases above skip.
  EXPECT_EQ(ACTOR_TYPES - sprites(-2), 223);
  EXPECT_EQ(sprites(-1), 10);
  EXPECT_EQ(sprites(-3), 1);
}

TEST_F(ActorTableTest, TypesWithoutRowHaveNoDescription) {
  EXPECT_STREQ(actor_description(0), "tavix (the hero)");
  EXPECT_STREQ(actor_description(152), "jump on level (4)");
  EXPECT_STREQ(actor_description(295), "star");
  // 9, 46 and 293 are in range but have no row; -1, 296 and 500 are out of range. Both kinds give
  // null.
  for (int type : {-1, 9, 46, 293, 296, 500}) EXPECT_EQ(actor_description(type), nullptr) << type;
}

} // namespace
} // namespace tavix
