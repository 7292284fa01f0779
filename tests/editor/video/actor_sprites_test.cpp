#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "editor/video/actor_sprites.h"
#include "editor/video/level_view.h"
#include "editor/video/view_layout.h"
#include "platform/vga.h"
#include "support/processor_paths.h"
#include "support/video_fixture.h"

namespace tavix::test_support {
namespace {

constexpr int TYPE = 40; // the actor type the single-actor cases redefine
constexpr int MAIN = 20; // main frame
constexpr int MAIN_BASE = 0;
constexpr int SECOND = 21; // imposed frame, solid (mask 0)
constexpr int SECOND_BASE = 7;
constexpr int MARKER_ENTRY = 5; // FONTS entry
constexpr int MARKER_BASE = 11;

class ActorSpritesTest : public VideoTest {
protected:
  void SetUp() override {
    VideoTest::SetUp();
    ACTORSON = TRUE;
    const std::vector<uint8_t> marker = frame_data(MARKER_BASE, 1, 1, 0xFF);
    std::copy(marker.begin(), marker.end(), FONTS[MARKER_ENTRY].begin());
  }

  static void define(int type, int sprite, int imposed, int special) {
    ACTORCODE[type] = ACTORCODERECORD{int16_t(sprite), int16_t(imposed), int16_t(special)};
  }

  // Cells of the view (screen rows 2..59) that differ from the plain view, outside `keep`.
  struct Rect {
    int c0, r0, c1, r1;
    bool has(int c, int r) const { return c >= c0 && c <= c1 && r >= r0 && r <= r1; }
  };
  static int touched_cells_outside(Rect keep) {
    int touched = 0;
    for (int r = 2; r < 60; ++r)
      for (int c = 0; c < 80; ++c)
        if (!keep.has(c, r) && untouched_mismatches(c, r) != 0) ++touched;
    return touched;
  }

  // The planes but for the last byte, where the latches are looked at.
  static std::vector<std::vector<uint8_t>> screen() {
    std::vector<std::vector<uint8_t>> planes;
    for (int p = 0; p < 4; ++p)
      planes.push_back(platform::vga_plane_bytes(p, 0, platform::VGA_WINDOW_BYTES - 1));
    return planes;
  }

  static std::vector<uint8_t> plane_range(int p, uint32_t from, uint32_t to) {
    return platform::vga_plane_bytes(p, from, to - from);
  }
};

TEST_F(ActorSpritesTest, MainFramePlacementFollowsSpecial) {
  struct Case {
    int special;
    int dx, dy; // top-left screen cell minus the anchor's screen cell
  } cases[] = {{0, 0, -1},  {1, 0, 0},    {2, -2, -1}, {-1, -1, -1},
               {-2, -1, 0}, {-3, -2, -1}, {-7, 0, -1}};
  add_frame(MAIN, 3, 2, MAIN_BASE);
  for (const Case& c : cases) {
    define(TYPE, MAIN, 0, c.special);
    set_level(512);
    LEVELPOSITION.X = 100;
    LEVELPOSITION.Y = 3;
    add_actor(TYPE, 130, 23); // view cell (30, 20), screen cell (30, 22)
    DRAWLEVEL();
    const int c0 = 30 + c.dx, r0 = 22 + c.dy;
    expect_frame(c0, r0, 3, 2, MAIN_BASE);
    EXPECT_EQ(touched_cells_outside({c0, r0, c0 + 2, r0 + 1}), 0) << "special " << c.special;
  }
}

TEST_F(ActorSpritesTest, SpecialAboveThreeDrawsNoMainFrame) {
  add_frame(MAIN, 3, 2, MAIN_BASE);
  define(TYPE, MAIN, 0, 4);
  add_actor(TYPE, 30, 20);
  DRAWLEVEL();
  EXPECT_EQ(touched_cells_outside({0, 0, -1, -1}), 0);
}

TEST_F(ActorSpritesTest, UpsideDownFrameHangsFromTheAnchorAndTypeEightyOneSitsOneRowHigher) {
  add_frame(MAIN, 2, 3, MAIN_BASE);
  for (int type : {TYPE, 81}) {
    define(type, MAIN, 0, 3);
    set_level(512);
    add_actor(int16_t(type), 30, 20);
    DRAWLEVEL();
    const int r0 = type == 81 ? 21 : 22;
    expect_frame(30, r0, 2, 3, MAIN_BASE, CellLook::UPSIDE_DOWN);
    EXPECT_EQ(touched_cells_outside({30, r0, 31, r0 + 2}), 0) << "type " << type;
  }
}

TEST_F(ActorSpritesTest, ImposedFrameTakesOnlyTheHangingAndRightAnchoredPlacements) {
  struct Case {
    int special;
    int mainc, mainr; // top-left screen cells, anchor at screen cell (30, 22)
    int secondc, secondr;
  } cases[] = {
      {0, 30, 20, 30, 21}, // a barrel: both bottom-aligned on the anchor row
      {1, 30, 22, 30, 22},  {2, 28, 20, 29, 21},
      {-1, 29, 20, 30, 21}, // the main frame moves left, the second frame does not
      {-3, 28, 20, 30, 21},
  };
  add_frame(MAIN, 3, 3, MAIN_BASE);
  add_frame(SECOND, 2, 2, SECOND_BASE, 0x00);
  for (const Case& c : cases) {
    define(TYPE, MAIN, SECOND, c.special);
    set_level(512);
    add_actor(TYPE, 30, 20);
    DRAWLEVEL();
    const Rect second{c.secondc, c.secondr, c.secondc + 1, c.secondr + 1};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        const int col = c.mainc + i, row = c.mainr + j;
        if (second.has(col, row)) continue;
        EXPECT_EQ(cell_mismatches(col, row, MAIN_BASE, 3 * j + i), 0) << "special " << c.special;
      }
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i)
        EXPECT_EQ(
            cell_mismatches(c.secondc + i, c.secondr + j, SECOND_BASE, 2 * j + i, CellLook::OPAQUE),
            0)
            << "special " << c.special << " second cell " << i << "," << j;
    const int left = std::min(c.mainc, c.secondc), top = std::min(c.mainr, c.secondr);
    EXPECT_EQ(touched_cells_outside({left, top, std::max(c.mainc + 2, c.secondc + 1),
                                     std::max(c.mainr + 2, c.secondr + 1)}),
              0);
  }
}

TEST_F(ActorSpritesTest, MarkersAreOpaqueCellsOnTheMainFramesCornerOrTheAnchor) {
  struct Case {
    int sprite, special;
    int c, r; // screen cell of the marker, anchor at (30, 22)
  } cases[] = {
      {-1, 1, 30, 22},                      // no frame: the anchor cell
      {-1, 2, 30, 22},   {MAIN, 2, 28, 21}, // over the main frame's top-left cell
      {MAIN, 3, 30, 21},                    // outside the placement table: as normal placement
      {MAIN, 9, 30, 21},                    // no main frame drawn, the marker still takes its cell
  };
  add_frame(MAIN, 3, 2, MAIN_BASE);
  for (const Case& c : cases) {
    define(TYPE, c.sprite, 513 + MARKER_ENTRY, c.special);
    set_level(512);
    add_actor(TYPE, 30, 20);
    DRAWLEVEL();
    EXPECT_EQ(cell_mismatches(c.c, c.r, MARKER_BASE, 0, CellLook::OPAQUE), 0)
        << "sprite " << c.sprite << " special " << c.special;
    if (c.sprite < 0) {
      EXPECT_EQ(touched_cells_outside({c.c, c.r, c.c, c.r}), 0);
    }
  }
}

TEST_F(ActorSpritesTest, NothingIsDrawnForWhatHasNoData) {
  struct Case {
    int16_t id;
    int sprite, imposed, special;
  } cases[] = {
      {300, MAIN, 0, 0},        // no type record
      {-1, MAIN, 0, 0},         // deleted entry
      {TYPE, -2, -2, 0},        // a type the table does not define
      {TYPE, 514, 0, 0},        // frame number past the table
      {TYPE, -1, 513, 1},       // 513: nothing more
      {TYPE, -1, 513 + 100, 1}, // marker past FONTS
      {TYPE, 30, 0, 0},         // frame whose data would run past ACTORDATA
  };
  add_frame(MAIN, 3, 2, MAIN_BASE);
  ACTORINFO[30] = ACTORINFORECORD{4, 4, ACTOR_DATA_BYTES - 600};
  EDITMODE = TILES;
  for (const Case& c : cases) {
    define(TYPE, c.sprite, c.imposed, c.special);
    set_level(512);
    add_actor(c.id, 30, 20);
    DRAWLEVEL();
    EXPECT_EQ(touched_cells_outside({0, 0, -1, -1}), 0) << "id " << c.id << " sprite " << c.sprite;
  }
}

TEST_F(ActorSpritesTest, FramesAreClippedAtTheTextLineAndTheRightEdge) {
  add_frame(MAIN, 1, 3, MAIN_BASE);
  define(TYPE, MAIN, 0, 0);
  add_actor(TYPE, 10, 0); // bottom row on view row 0, two rows above the view
  DRAWLEVEL();
  EXPECT_EQ(cell_mismatches(10, 2, MAIN_BASE, 2), 0);
  EXPECT_EQ(touched_cells_outside({10, 2, 10, 2}), 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;

  const std::vector<uint8_t> hero = frame_data(MARKER_BASE, 3, 5);
  std::copy(hero.begin(), hero.end(), TAVIXSPRITE.begin());
  define(0, -3, 0, 0);
  set_level(512);
  add_actor(0, 78, 10); // the hero: its third column would be byte column 80
  DRAWLEVEL();
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(cell_mismatches(78 + i, 8 + j, MARKER_BASE, 3 * j + i), 0);
  EXPECT_EQ(touched_cells_outside({78, 8, 79, 12}), 0) << "column 80 wrapped into the next line";
}

TEST_F(ActorSpritesTest, OnlyAnchorsStrictlyInsideTheMarginAreDrawn) {
  struct Case {
    int x, y; // anchor relative to LEVELPOSITION
    int special;
    bool drawn;
  } cases[] = {
      {-4, 20, 0, true},                     // a wide frame reaches column 0
      {-5, 20, 0, false},                    // would reach the view too, but lies on the margin
      {84, 20, 2, true},                     // a wide right-anchored frame reaches column 79
      {85, 20, 2, false}, {10, -4, 1, true}, // a tall hanging frame reaches view row 0
      {10, -5, 1, false},
  };
  // Seven cells: each anchor on the margin would still reach the view's first or last cell.
  add_frame(MAIN, 7, 7, MAIN_BASE);
  for (const Case& c : cases) {
    define(TYPE, MAIN, 0, c.special);
    set_level(512);
    LEVELPOSITION.X = 40;
    LEVELPOSITION.Y = 2;
    add_actor(TYPE, int16_t(40 + c.x), int16_t(2 + c.y));
    DRAWLEVEL();
    EXPECT_EQ(touched_cells_outside({0, 0, -1, -1}) > 0, c.drawn) << c.x << "," << c.y;
  }
}

TEST_F(ActorSpritesTest, SpillBelowTheScreenIsRepairedBeforeTheNextRedraw) {
  for (int t = 0; t < 8; ++t) LEVELDATA[t] = uint16_t(8 * t); // map row 0 shows solid tiles 0..7
  add_frame(MAIN, 2, 6, MAIN_BASE);
  define(TYPE, MAIN, 0, 0);
  add_actor(TYPE, 40, 62); // view row 62: its last pixel row lands in tiles 3 and 4 of the store
  DRAWLEVEL();
  EXPECT_EQ(cell_mismatches(40, 59, MAIN_BASE, 0), 0);
  EXPECT_EQ(cell_mismatches(41, 59, MAIN_BASE, 1), 0);
  DRAWLEVEL();
  for (int t = 0; t < 8; ++t)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        ASSERT_EQ(pixel(8 * t + x, 16 + y), solid_colour(t, x, y)) << "tile " << t;
}

TEST_F(ActorSpritesTest, WithActorsOffTheStoreIsNotTouched) {
  platform::vga_plane_poke(2, SOLID_STORE + 3, 0x5A);
  ACTORSON = FALSE;
  DRAWLEVEL();
  EXPECT_EQ(platform::vga_plane_byte(2, SOLID_STORE + 3), 0x5A);
  ACTORSON = TRUE;
  DRAWLEVEL();
  EXPECT_NE(platform::vga_plane_byte(2, SOLID_STORE + 3), 0x5A);
}

TEST_F(ActorSpritesTest, HangingFramesAnchoredLowWriteNothingPastTheRepairedArea) {
  add_frame(MAIN, 2, 9, MAIN_BASE);
  add_frame(SECOND, 1, 9, SECOND_BASE);
  define(41, MAIN, 0, 1);    // hanging
  define(42, MAIN, 0, -2);   // hanging, one cell left
  define(43, MAIN, 0, 3);    // upside down
  define(44, -1, SECOND, 1); // hanging imposed frame
  LEVELPOSITION.Y = 6;
  int16_t x = 16;
  for (int16_t type : {41, 42, 43, 44})
    for (int16_t y : {int16_t(6 + 57), int16_t(6 + 62)}) add_actor(type, x++, y);
  std::vector<std::vector<uint8_t>> before;
  for (int p = 0; p < 4; ++p) before.push_back(plane_range(p, SOLID_STORE, 65536));
  DRAWLEVEL();
  for (int p = 0; p < 4; ++p)
    EXPECT_EQ(plane_range(p, SOLID_STORE, 65536), before[p]) << "plane " << p;
  EXPECT_EQ(cell_mismatches(16, 59, MAIN_BASE, 0), 0);

  // Down to screen row 66, whose last pixel row the limit cuts after column 15: a frame over
  // columns 15 and 16 has all of its first cell there and all but the last row of its second.
  set_level(512);
  LEVELPOSITION.Y = 6;
  add_actor(41, 15, 6 + 56);
  DRAWLEVEL();
  for (int p = 0; p < 4; ++p)
    EXPECT_EQ(plane_range(p, SOLID_STORE, 65536), before[p]) << "plane " << p << ", row 66";
}

TEST_F(ActorSpritesTest, BoxesOutlineAnchorsAndLaterActorsCoverEarlierOnes) {
  add_frame(MAIN, 1, 1, MAIN_BASE);
  add_frame(SECOND, 1, 1, SECOND_BASE, 0x00);
  add_frame(22, 2, 1, SECOND_BASE, 0x00);
  define(41, MAIN, 0, 0);
  define(42, 22, 0, 2);
  EDITMODE = ACTORS;
  add_actor(41, 5, 5);
  add_actor(42, 6, 5); // a solid 2 x 1 frame over the first actor and its box
  add_actor(-1, 20, 5);
  add_actor(41, 30, -1); // box partly over the text line
  DRAWLEVEL();
  EXPECT_EQ(cell_mismatches(5, 7, SECOND_BASE, 0, CellLook::OPAQUE), 0)
      << "the earlier box shows through";
  // The later actor's box, over its own frame: rows 56 and 64, columns 48 and 56.
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(pixel(48 + i, 56), 15);
    EXPECT_EQ(pixel(48 + i, 64), 15);
    EXPECT_EQ(pixel(48, 56 + i), 15);
    EXPECT_EQ(pixel(56, 56 + i), 15);
  }
  EXPECT_EQ(pixel(41, 64), 15) << "the earlier box's lower edge is not covered";
  EXPECT_EQ(untouched_mismatches(20, 7), 0) << "deleted entry";
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(pixel(240 + i, 8), 15);
    EXPECT_EQ(pixel(240, 8 + i), 15);
  }

  // With the view scrolled, a box goes where the view shows its cell: (25, 16) seen from
  // (10, 6) is view cell (15, 10), screen pixels 120..128 across and 96..104 down.
  set_level(512);
  LEVELPOSITION = XY{10, 6};
  add_actor(41, 25, 16);
  DRAWLEVEL();
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(pixel(120 + i, 96), 15) << i;
    EXPECT_EQ(pixel(120 + i, 104), 15) << i;
    EXPECT_EQ(pixel(120, 96 + i), 15) << i;
    EXPECT_EQ(pixel(128, 96 + i), 15) << i;
  }
}

// A frame of no cells across or down (an actor file's empty frame) draws nothing and leaves the
// registers and latches as they were, masked (upright or upside down) or opaque.
TEST_F(ActorSpritesTest, AFrameWithNoCellsTouchesNeitherScreenNorRegisters) {
  const std::vector<uint8_t> data = frame_data(MAIN_BASE, 3, 3, 0x3C);
  const struct { int w, h; } sizes[] = {{0, 2}, {2, 0}, {0, 0}, {-1, 2}, {2, -1}};
  DRAWLEVEL();
  const uint32_t latches = vga_latches(); // read as a write of all planes, which sets the mask
  const auto before = screen();
  for (const auto& size : sizes)
    for (const int kind : {0, 1, 2}) { // masked, masked upside down, opaque
      SCOPED_TRACE(testing::Message() << size.w << " x " << size.h << " kind " << kind);
      set_map_mask(0x05);
      set_read_map(2);
      draw_frame(data.data(), data.size(), size.w, size.h, 20, 10, kind == 1, kind == 2,
                 FrameClip::VIEW);
      EXPECT_EQ(platform::vga_map_mask(), 0x05);
      EXPECT_EQ(platform::vga_read_map_select(), 2);
      EXPECT_TRUE(screen() == before) << "the planes differ";
      EXPECT_EQ(vga_latches(), latches);
    }
}

// A frame drawn whole over a drawn view lands, planes and latches, as its cells drawn one by one
// in their order (cell rows and pixel rows reversed when upside down).
TEST_F(ActorSpritesTest, AWholeFrameLandsAsItsCellsDrawnOneByOne) {
  constexpr int W = 3, H = 2, C0 = 20, R0 = 10;
  const std::vector<uint8_t> data = frame_data(MAIN_BASE, W, H, 0x3C);
  for (const bool upside_down : {false, true}) {
    SCOPED_TRACE(upside_down ? "upside down" : "upright");
    DRAWLEVEL();
    for (int j = 0; j < H; ++j)
      for (int i = 0; i < W; ++i) {
        const int source_row = upside_down ? H - 1 - j : j;
        const uint8_t* cell = data.data() + SPRITE_CELL_BYTES * (source_row * W + i);
        draw_frame(cell, SPRITE_CELL_BYTES, 1, 1, C0 + i, R0 + j, upside_down, false,
                   FrameClip::VIEW);
      }
    const auto by_cells = screen();
    const uint32_t latches_by_cells = vga_latches();
    DRAWLEVEL();
    draw_frame(data.data(), data.size(), W, H, C0, R0, upside_down, false, FrameClip::VIEW);
    const auto whole = screen();
    EXPECT_EQ(vga_latches(), latches_by_cells);
    EXPECT_TRUE(whole == by_cells) << "the planes differ";
  }
}

// The pass draws a whole masked frame from a form made for its rows: frames narrower and wider
// than the platform's groups of four, upright and upside down, land, planes, latches and
// registers, as their cells drawn one by one, on every processor path.
TEST_F(ActorSpritesTest, ThePassLandsAWholeFrameAsItsCellsDrawnOneByOne) {
  constexpr int H = 2, X = 20, Y = 10, C0 = X, R0 = Y + FIRST_VIEW_ROW;
  on_every_processor_path([&] {
    for (const int w : {1, 3, 4, 6}) {
      for (const bool upside_down : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << w << " cells across" << (upside_down ? ", upside down" : ""));
        const std::vector<uint8_t> data = frame_data(MAIN_BASE + w, w, H, 0x3C);
        add_frame(MAIN, w, H, MAIN_BASE + w, 0x3C);
        define(TYPE, MAIN, 0, upside_down ? 3 : 1);
        set_level(512);
        add_actor(TYPE, X, Y);
        ACTORSON = FALSE;
        DRAWLEVEL();
        for (int j = 0; j < H; ++j)
          for (int i = 0; i < w; ++i) {
            const int source_row = upside_down ? H - 1 - j : j;
            const uint8_t* cell = data.data() + SPRITE_CELL_BYTES * (source_row * w + i);
            draw_frame(cell, SPRITE_CELL_BYTES, 1, 1, C0 + i, R0 + j, upside_down, false,
                       FrameClip::VIEW);
          }
        REPAIRGRAPHICS();
        const int read_map_by_cells = platform::vga_read_map_select();
        const auto by_cells = screen();
        const uint32_t latches_by_cells = vga_latches();
        ACTORSON = TRUE;
        DRAWLEVEL();
        const int read_map = platform::vga_read_map_select();
        const auto drawn = screen();
        EXPECT_EQ(vga_latches(), latches_by_cells);
        EXPECT_TRUE(drawn == by_cells) << "the planes differ";
        // DRAWLEVEL puts the Map Mask back after the pass; the Read Map Select stays.
        EXPECT_EQ(read_map, read_map_by_cells);
      }
    }
  });
}

// Each frame the pass has made a form for keeps it: one type drawn again after another type
// lands as it did the first time.
TEST_F(ActorSpritesTest, AFrameDrawnAgainAfterAnotherTypesLandsAsItsCells) {
  constexpr int H = 2, OTHER = TYPE + 1, OTHER_FRAME = 22, OTHER_BASE = 30;
  const struct {
    int type, w, base, x;
  } actors[] = {{TYPE, 3, MAIN_BASE, 10}, {OTHER, 5, OTHER_BASE, 20}, {TYPE, 3, MAIN_BASE, 30}};
  add_frame(MAIN, 3, H, MAIN_BASE, 0x3C);
  add_frame(OTHER_FRAME, 5, H, OTHER_BASE, 0x3C);
  define(TYPE, MAIN, 0, 1);
  define(OTHER, OTHER_FRAME, 0, 1);
  set_level(512);
  for (const auto& a : actors) add_actor(a.type, a.x, 10);
  ACTORSON = FALSE;
  DRAWLEVEL();
  for (const auto& a : actors) {
    const std::vector<uint8_t> data = frame_data(a.base, a.w, H, 0x3C);
    for (int j = 0; j < H; ++j)
      for (int i = 0; i < a.w; ++i)
        draw_frame(data.data() + SPRITE_CELL_BYTES * (j * a.w + i), SPRITE_CELL_BYTES, 1, 1,
                   a.x + i, 10 + FIRST_VIEW_ROW + j, false, false, FrameClip::VIEW);
  }
  REPAIRGRAPHICS();
  const auto by_cells = screen();
  ACTORSON = TRUE;
  DRAWLEVEL();
  EXPECT_TRUE(screen() == by_cells) << "the planes differ";
}

// A pass keeps the blocks it made for the next pass only while their frames' bytes stay the
// same: a frame given new bytes in place, or a single byte changed, lands with them.
TEST_F(ActorSpritesTest, AFrameWhoseBytesChangeBetweenPassesLandsWithItsNewBytes) {
  constexpr int W = 2, H = 2, X = 20, Y = 10;
  const struct {
    const char* name;
    int base;    // the new bytes' colours
    int changed; // one byte then flipped, or -1
  } cases[] = {
      {"the same bytes again", MAIN_BASE, -1},
      {"new bytes in place", MAIN_BASE + 9, -1},
      {"one mask byte changed", MAIN_BASE, 5 * 13},
      {"one plane byte of the last cell changed", MAIN_BASE, SPRITE_CELL_BYTES * 3 + 5 * 7 + 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    add_frame(MAIN, W, H, MAIN_BASE, 0x3C);
    define(TYPE, MAIN, 0, 1);
    set_level(512);
    add_actor(TYPE, X, Y);
    ACTORSON = TRUE;
    DRAWLEVEL(); // makes the frame's block
    std::vector<uint8_t> data = frame_data(c.base, W, H, 0x3C);
    if (c.changed >= 0) data[static_cast<size_t>(c.changed)] ^= 0x5A;
    std::copy(data.begin(), data.end(), ACTORDATA.begin() + ACTORINFO[MAIN].DATASTART);
    ACTORSON = FALSE;
    DRAWLEVEL();
    for (int j = 0; j < H; ++j)
      for (int i = 0; i < W; ++i)
        draw_frame(data.data() + SPRITE_CELL_BYTES * (j * W + i), SPRITE_CELL_BYTES, 1, 1, X + i,
                   Y + FIRST_VIEW_ROW + j, false, false, FrameClip::VIEW);
    REPAIRGRAPHICS();
    const auto by_cells = screen();
    ACTORSON = TRUE;
    DRAWLEVEL();
    EXPECT_TRUE(screen() == by_cells) << "the planes differ";
  }
}

} // namespace
} // namespace tavix::test_support
