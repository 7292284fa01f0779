/*
 * Checks which drawable parts an actor type's code record yields, and when it yields none. The
 * tests work on shared tables: ACTORCODE picks the frames for a type, ACTORINFO gives a frame's
 * size and data offset, and ACTORDATA holds the bytes. Each test sets up these tables first, then
 * calls actor_parts or frame_start.
 */
#include <gtest/gtest.h>

#include "model/actor_geometry.h"
#include "support/video_fixture.h"

namespace tavix::test_support {
namespace {

class ActorGeometryTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    ACTORDATA.assign(ACTOR_DATA_BYTES, 0);
    ACTORINFO[0] = ACTORINFORECORD{1, 1, 0};
    // Frame 3 is 2 cells wide and 4 high, so it takes 40 * 2 * 4 = 320 bytes from offset 0.
    ACTORINFO[3] = ACTORINFORECORD{2, 4, 0};
  }
  static int parts_of(int16_t type, int sprite, int imposed, int special, SpritePart* parts) {
    // Out-of-range types skip the write, which would fall outside ACTORCODE, but still reach
    // actor_parts, which has to reject them itself.
    if (type >= 0 && type < ACTOR_TYPES)
      ACTORCODE[type] = ACTORCODERECORD{int16_t(sprite), int16_t(imposed), int16_t(special)};
    return actor_parts(type, parts);
  }
};

TEST_F(ActorGeometryTest, PartsStayInsideTheArraysTheyPointInto) {
  // Imposed 514 and 612 add a second part to frame 3, while their outer neighbours 513 and 613 add
  // nothing.
  struct Case {
    int16_t type;
    int sprite, imposed, special;
    int parts;
  } cases[] = {
      {-1, 3, 0, 0, 0},     {296, 3, 0, 0, 0},   {10, 600, 0, 0, 0},
      {10, -3, 0, 0, 1},    {10, 3, 514, 0, 2},  {10, 3, 612, 0, 2},
      {10, 3, 613, 0, 1},   {10, 3, 513, 0, 1},  {10, 3, 0, 4, 0},
      {10, -1, 3, 1, 1},    {10, -1, 0, 0, 0},   {10, 0, 0, 0, 1}, // frame 0 is a frame
      {-32768, 3, 0, 0, 0}, {32767, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SpritePart parts[MAX_ACTOR_PARTS];
    const int n = parts_of(c.type, c.sprite, c.imposed, c.special, parts);
    EXPECT_EQ(n, c.parts) << "type " << c.type << " sprite " << c.sprite << " imposed "
                          << c.imposed;
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(parts[i].data_bytes, size_t(40 * parts[i].width * parts[i].height));
  }
}

TEST_F(ActorGeometryTest, FrameDataRunningPastTheSpriteDataIsNotOffered) {
  SpritePart parts[MAX_ACTOR_PARTS];
  ACTORINFO[4] = ACTORINFORECORD{2, 2, ACTOR_DATA_BYTES - 160};
  EXPECT_EQ(parts_of(10, 4, 0, 0, parts), 1);
  // The 40 * 2 * 2 = 160 bytes ended exactly with the data; one byte further and the frame is
  // dropped.
  ACTORINFO[4].DATASTART += 1;
  EXPECT_EQ(parts_of(10, 4, 0, 0, parts), 0);
  // A negative width makes the byte count -160, which a check of the end offset alone would let
  // through.
  ACTORINFO[4] = ACTORINFORECORD{-2, 2, 0};
  EXPECT_EQ(parts_of(10, 4, 0, 0, parts), 0);
  ACTORDATA.clear();
  EXPECT_EQ(parts_of(10, 3, 0, 0, parts), 0);
}

// The hero stands on its cell: 3 x 5 cells, its bottom-left cell on the anchor.
TEST_F(ActorGeometryTest, TheHeroStandsOnItsCell) {
  SpritePart parts[MAX_ACTOR_PARTS];
  ASSERT_EQ(parts_of(0, -3, 0, 0, parts), 1);
  EXPECT_EQ(parts[0].kind, SpriteKind::HERO);
  EXPECT_EQ(parts[0].width, 3);
  EXPECT_EQ(parts[0].height, 5);
  EXPECT_EQ(parts[0].dx, 0);
  EXPECT_EQ(parts[0].dy, -4);
  EXPECT_FALSE(parts[0].upside_down);
  EXPECT_FALSE(parts[0].opaque);
}

TEST_F(ActorGeometryTest, MarkerOfAnUndrawnFrameKeepsTheFramesCorner) {
  SpritePart parts[MAX_ACTOR_PARTS];
  ASSERT_EQ(parts_of(10, 3, 520, 7, parts), 1);
  EXPECT_EQ(parts[0].kind, SpriteKind::MARKER);
  EXPECT_EQ(parts[0].index, 7);
  EXPECT_EQ(parts[0].dx, 0);
  // Frame 3 gives no part here, yet its height of 4 still sets the marker's dy: 1 - 4 = -3.
  EXPECT_EQ(parts[0].dy, -3);
  EXPECT_TRUE(parts[0].opaque);
}

TEST_F(ActorGeometryTest, FrameStartSkipsTheBytesOfNoFrame) {
  // Starts of 1000 * f make the added shift readable in the last digits: 0 at frame 209, 15 at
  // 210, 670 at 359.
  for (int f = 0; f < FRAMES; ++f) ACTORINFO[f].DATASTART = 1000 * f;
  struct Case {
    int frame;
    int32_t start;
  };
  const Case cases[] = {{0, 0},        {209, 209000}, {210, 210015}, {358, 358015},
                        {359, 359670}, {513, 513670}, {-1, -1},      {514, -1}};
  for (const Case& c : cases) EXPECT_EQ(frame_start(c.frame), c.start) << "frame " << c.frame;
}

} // namespace
} // namespace tavix::test_support
