/*
 * Checks which sprite parts ACTORPARTS lists for an actor type, and that frames outside the tables
 * or the sprite data are left out. The fixture's Parts writes the type's ACTORCODE entry, then has
 * ACTORPARTS fill the caller's array and return the count. The results also depend on the global
 * ACTORINFO and ACTORDATA, which SetUp prepares and single tests change before calling.
 */
#include <gtest/gtest.h>

#include "video/actor_geometry.h"
#include "video_fixture.h"

namespace tavix::testing {
namespace {

class ActorGeometryTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    ACTORDATA.assign(ACTORDATABYTES, 0);
    ACTORINFO[3] = ACTORINFORECORD{2, 4, 0};
  }
  static int Parts(int16_t type, int sprite, int imposed, int special, SPRITEPART* parts) {
    // Types outside the table skip the write but still reach ACTORPARTS, which must refuse them
    // itself.
    if (type >= 0 && type < ACTORTYPES)
      ACTORCODE[type] = ACTORCODERECORD{int16_t(sprite), int16_t(imposed), int16_t(special)};
    return ACTORPARTS(type, parts);
  }
};

TEST_F(ActorGeometryTest, PartsStayInsideTheArraysTheyPointInto) {
  struct Case {
    int16_t type;
    int sprite, imposed, special;
    int parts;
  } cases[] = {
      {-1, 3, 0, 0, 0},   {296, 3, 0, 0, 0}, {10, 600, 0, 0, 0}, {10, -3, 0, 0, 1},
      {10, 3, 514, 0, 2}, {10, 3, 612, 0, 2}, {10, 3, 613, 0, 1}, {10, 3, 513, 0, 1},
      {10, 3, 0, 4, 0},   {10, -1, 3, 1, 1},  {10, -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SPRITEPART parts[MAXACTORPARTS];
    const int n = Parts(c.type, c.sprite, c.imposed, c.special, parts);
    EXPECT_EQ(n, c.parts) << "type " << c.type << " sprite " << c.sprite << " imposed " << c.imposed;
    // A cell takes 40 bytes, eight rows of one mask and four plane bytes, so the 2 x 4 frame 3 has
    // 320.
    for (int i = 0; i < n; ++i) EXPECT_EQ(parts[i].DATABYTES, size_t(40 * parts[i].WIDTH * parts[i].HEIGHT));
  }
}

TEST_F(ActorGeometryTest, FrameDataRunningPastTheSpriteDataIsNotOffered) {
  SPRITEPART parts[MAXACTORPARTS];
  // A 2 x 2 frame is 160 bytes, so this one ends exactly at the end of the data; one byte later it
  // no longer fits.
  ACTORINFO[4] = ACTORINFORECORD{2, 2, ACTORDATABYTES - 160};
  EXPECT_EQ(Parts(10, 4, 0, 0, parts), 1);
  ACTORINFO[4].DATASTART += 1;
  EXPECT_EQ(Parts(10, 4, 0, 0, parts), 0);
  ACTORINFO[4] = ACTORINFORECORD{-2, 2, 0};
  EXPECT_EQ(Parts(10, 4, 0, 0, parts), 0);
  ACTORDATA.clear();
  EXPECT_EQ(Parts(10, 3, 0, 0, parts), 0);
}

TEST_F(ActorGeometryTest, MarkerOfAnUndrawnFrameKeepsTheFramesCorner) {
  SPRITEPART parts[MAXACTORPARTS];
  ASSERT_EQ(Parts(10, 3, 520, 7, parts), 1);
  EXPECT_EQ(parts[0].KIND, SPRITEKIND::MARKER);
  EXPECT_EQ(parts[0].INDEX, 7);
  EXPECT_EQ(parts[0].DX, 0);
  // The undrawn frame is 4 cells high, and its top row lies at 1 - 4 = -3.
  EXPECT_EQ(parts[0].DY, -3);
  EXPECT_TRUE(parts[0].OPAQUE);
}

} // namespace
} // namespace tavix::testing
