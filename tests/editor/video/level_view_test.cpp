#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "editor/base/mouse_interface.h"
#include "editor/video/level_overview.h"
#include "editor/video/level_view.h"
#include "editor/video/view_layout.h"
#include "graphics/vga_access.h"
#include "platform/files.h"
#include "platform/mouse.h"
#include "platform/vga.h"
#include "support/processor_paths.h"
#include "support/video_fixture.h"

namespace tavix::test_support {
namespace {

class LevelViewTest : public VideoTest {
protected:
  void SetUp() override {
    VideoTest::SetUp();
    ACTORSON = FALSE;
  }

  // Pixels of view cell (c, r) that differ from tile `tile` of the solid store.
  static int view_cell_mismatches(int c, int r, int tile) {
    // The view starts two text rows of cells (16 pixels) down the screen.
    return wrong_cell_pixels(c, r + 2,
                             [tile](int x, int y) { return solid_colour(tile, x % 8, y % 8); });
  }
};

TEST_F(LevelViewTest, NarrowLevelLeavesTheColumnsBeyondItUntouched) {
  DRAWLEVEL(); // a wide level of the plain tile fills the whole view first
  set_level(64);
  LEVELDATA.fill(8 * 5);
  SCROLLLEVEL(MOVERIGHT);
  EXPECT_EQ(LEVELPOSITION.X, 0);
  for (int r : {0, 57}) {
    EXPECT_EQ(view_cell_mismatches(0, r, 5), 0);
    EXPECT_EQ(view_cell_mismatches(63, r, 5), 0);
    EXPECT_EQ(view_cell_mismatches(64, r, PLAIN_TILE), 0);
    EXPECT_EQ(view_cell_mismatches(79, r, PLAIN_TILE), 0);
  }
}

// A foreign width of 1024 gives 32 rows: the view rows below the last keep what was there.
TEST_F(LevelViewTest, ShortLevelLeavesTheRowsBelowItUntouched) {
  DRAWLEVEL();
  set_level(1024);
  ASSERT_EQ(LEVEL.YLENGTH, 32);
  LEVELDATA.fill(8 * 5);
  DRAWLEVEL();
  for (int c : {0, 79}) {
    EXPECT_EQ(view_cell_mismatches(c, 0, 5), 0);
    EXPECT_EQ(view_cell_mismatches(c, 31, 5), 0);
    EXPECT_EQ(view_cell_mismatches(c, 32, PLAIN_TILE), 0);
    EXPECT_EQ(view_cell_mismatches(c, 57, PLAIN_TILE), 0);
  }
}

// However many rows the level has below the view, the redraw ends with the screen's last row:
// the video memory between the screen and the tile store keeps what it held.
TEST_F(LevelViewTest, TheRedrawStopsAtTheScreensLastRow) {
  constexpr uint32_t SCREEN_END = platform::SCREEN_HEIGHT * LINE_BYTES;
  for (const int width : {512, 64}) {
    SCOPED_TRACE(testing::Message() << "width " << width);
    set_level(width);
    LEVELDATA.fill(8 * 5);
    LEVELPOSITION = XY{0, width == 512 ? 0 : 100};
    std::vector<std::vector<uint8_t>> below;
    for (int p = 0; p < 4; ++p)
      below.push_back(platform::vga_plane_bytes(p, SCREEN_END, SOLID_STORE - SCREEN_END));
    DRAWLEVEL();
    for (int c : {0, 79}) EXPECT_EQ(view_cell_mismatches(c, 57, 5), 0);
    for (int p = 0; p < 4; ++p)
      EXPECT_EQ(platform::vga_plane_bytes(p, SCREEN_END, SOLID_STORE - SCREEN_END), below[p])
          << "plane " << p;
  }
}

TEST_F(LevelViewTest, ScrollingStepsAndStopsAtTheEdges) {
  struct Case {
    int width;
    uint8_t direction;
    int from;
    std::vector<int> positions;
  } cases[] = {
      {512, MOVERIGHT, 0, {20,  40,  60,  80,  100, 120, 140, 160, 180, 200, 220, 240,
                           260, 280, 300, 320, 340, 360, 380, 400, 420, 432, 432}},
      {512, MOVELEFT, 432, {412, 392, 372, 352, 332, 312, 292, 272, 252, 232, 212, 192,
                            172, 152, 132, 112, 92,  72,  52,  32,  12,  0,   0}},
      {64, MOVEDOWN, 0, {15,  30,  45,  60,  75,  90,  105, 120, 135, 150, 165,
                         180, 195, 210, 225, 240, 255, 270, 285, 300, 315, 330,
                         345, 360, 375, 390, 405, 420, 435, 450, 454, 454}},
      {64, MOVEUP, 454, {439, 424, 409, 394, 379, 364, 349, 334, 319, 304, 289,
                         274, 259, 244, 229, 214, 199, 184, 169, 154, 139, 124,
                         109, 94,  79,  64,  49,  34,  19,  4,   0,   0}},
      {512, MOVEDOWN, 0, {6, 6}}, // 64 rows: 64 - 58
      {64, MOVERIGHT, 0, {0}},
  };
  for (const Case& c : cases) {
    set_level(c.width);
    const bool horizontal = c.direction == MOVELEFT || c.direction == MOVERIGHT;
    LEVELPOSITION = XY{};
    if (horizontal)
      LEVELPOSITION.X = static_cast<int16_t>(c.from);
    else
      LEVELPOSITION.Y = c.from;
    std::vector<int> seen;
    for (size_t i = 0; i < c.positions.size(); ++i) {
      SCROLLLEVEL(c.direction);
      seen.push_back(horizontal ? LEVELPOSITION.X : LEVELPOSITION.Y);
    }
    EXPECT_EQ(seen, c.positions) << "width " << c.width << " direction " << int(c.direction);
  }
}

// A foreign width past the 16-bit column of the view's corner (one row of 40,000 cells): the
// view goes right to the last column the corner can hold and stays there, drawn from it, as the
// overview's jump keeps it; it never wraps round to a column before the level.
TEST_F(LevelViewTest, ScrollingRightStopsAtTheLastColumnTheCornerHolds) {
  set_level(40000);
  ASSERT_EQ(LEVEL.YLENGTH, 1);
  LEVELDATA[MAP_CELLS - 1] = 8 * 3; // the last stored cell, column 32766
  LEVELPOSITION.X = 32740;
  SCROLLLEVEL(MOVERIGHT);
  EXPECT_EQ(LEVELPOSITION.X, 32760);
  EXPECT_EQ(view_cell_mismatches(6, 0, 3), 0);
  for (int i = 0; i < 2; ++i) {
    SCROLLLEVEL(MOVERIGHT);
    EXPECT_EQ(LEVELPOSITION.X, 32767);
    for (const int c : {0, 79})
      EXPECT_EQ(view_cell_mismatches(c, 0, 0), 0) << "cells without storage read as tile 0";
  }
  SCROLLLEVEL(MOVELEFT);
  EXPECT_EQ(LEVELPOSITION.X, 32747);
  EXPECT_EQ(view_cell_mismatches(19, 0, 3), 0);
}

TEST_F(LevelViewTest, ScrolledViewShowsTheMapFromItsNewCorner) {
  LEVELDATA[2 * 512 + 432] = 8 * 3; // map (432, 2)
  LEVELDATA[2 * 512 + 511] = 8 * 4; // map (511, 2)
  for (int i = 0; i < 25; ++i) SCROLLLEVEL(MOVERIGHT);
  EXPECT_EQ(view_cell_mismatches(0, 2, 3), 0);
  EXPECT_EQ(view_cell_mismatches(79, 2, 4), 0);
  EXPECT_EQ(view_cell_mismatches(1, 2, PLAIN_TILE), 0);
}

TEST_F(LevelViewTest, BottomRightCellOfAFullMapReadsAsTileZero) {
  SCROLLLEVEL(MOVEDOWN);
  for (int i = 0; i < 25; ++i) SCROLLLEVEL(MOVERIGHT);
  ASSERT_EQ(LEVELPOSITION.X, 432);
  ASSERT_EQ(LEVELPOSITION.Y, 6);
  EXPECT_EQ(view_cell_mismatches(79, 57, 0), 0);
  EXPECT_EQ(view_cell_mismatches(78, 57, PLAIN_TILE), 0);
}

// The whole video memory and the latches, as a latched write of all planes stores them.
std::vector<uint32_t> video_state() {
  std::vector<uint32_t> state;
  for (uint32_t offset = 0; offset < platform::VGA_WINDOW_BYTES; ++offset)
    state.push_back(platform::vga_planes_at(offset));
  state.push_back(vga_latches());
  return state;
}

TEST_F(LevelViewTest, RedrawEqualsTheViewsCellsCopiedOneAtATime) {
  // Values of every kind: whole solid and masked tiles, values between tiles that round (ties
  // to the even tile), the four that round to one past the solid tiles, values naming no tile,
  // and, at the bottom right, a cell without storage. Then, alone among whole solid tiles (a
  // rounded value elsewhere in the row is no help), masked values that are multiples of 8 but
  // lie between masked tiles; whole masked steps past the last masked tile; values between
  // solid tiles among tiles of even number only (whose values are multiples of 16); values one
  // past a solid tile.
  const struct {
    std::vector<uint16_t> values;
    uint16_t tiles_step; // between the solid tiles around them
  } kinds[] = {
      {{0, 8, 13, 12, 20, 15996, 15999, 16000, 16019, 16020, 16060, 55960, 55980, 56000, 65535}, 8},
      {{16008, 16024, 16040, 55976, 65528}, 8},
      {{56000, 56040}, 8},
      {{2, 4, 6}, 16},
      {{1, 9, 15985}, 8},
  };
  // A screen of every word different below the store, so a cell left alone is seen to be.
  for (uint32_t offset = 0; offset < SOLID_STORE; ++offset)
    platform::vga_planes_poke(offset, offset * 2654435761u);
  const std::vector<uint32_t> start = video_state();
  for (const auto& kind : kinds) {
    const std::vector<uint16_t>& values = kind.values;
    SCOPED_TRACE(testing::PrintToString(values));
    for (size_t i = 0; i < LEVELDATA.size(); ++i)
      LEVELDATA[i] = i % 5 ? uint16_t(kind.tiles_step * (i % (16000 / kind.tiles_step)))
                           : values[i / 5 % values.size()];
    // A cell naming no tile second in a group of four, where the view's row is copied four
    // blocks at a time on the processors without AVX2.
    LEVELDATA[size_t(6) * LEVEL.XLENGTH + 433] = 65535;
    LEVELPOSITION.X = 432;
    LEVELPOSITION.Y = 6;
    // Each path the processor allows draws the same screen as the cells copied one at a time.
    on_every_processor_path([&] {
      for (uint32_t offset = 0; offset + 1 < platform::VGA_WINDOW_BYTES; ++offset)
        platform::vga_planes_poke(offset, start[offset]);
      platform::vga_planes_poke(platform::VGA_WINDOW_BYTES - 1, start.back());
      platform::vga_read(platform::VGA_WINDOW_BYTES - 1);
      const std::vector<uint32_t> before = video_state();
      DRAWLEVEL();
      const std::vector<uint32_t> drawn = video_state();
      ASSERT_NE(drawn, before);

      // The same start (the last byte holding the latches, as taking the state left it), then
      // each cell's copy in turn, row by row.
      for (uint32_t offset = 0; offset + 1 < platform::VGA_WINDOW_BYTES; ++offset)
        platform::vga_planes_poke(offset, before[offset]);
      platform::vga_planes_poke(platform::VGA_WINDOW_BYTES - 1, before.back());
      set_write_mode(1);
      platform::vga_read(platform::VGA_WINDOW_BYTES - 1);
      for (int r = 0; r < VIEW_ROWS; ++r)
        for (int c = 0; c < VIEW_COLUMNS; ++c) {
          const size_t index =
              size_t(LEVELPOSITION.Y + r) * LEVEL.XLENGTH + size_t(LEVELPOSITION.X + c);
          draw_view_cell(c, r, index < LEVELDATA.size() ? LEVELDATA[index] : 0);
        }
      set_write_mode(0);
      const std::vector<uint32_t> copied = video_state();
      const auto first_difference =
          std::mismatch(copied.begin(), copied.end(), drawn.begin()).first - copied.begin();
      EXPECT_EQ(first_difference, std::ptrdiff_t(copied.size()))
          << "the planes or the latches differ";
    });
  }
}

TEST_F(LevelViewTest, RedrawLeavesTheRestingRegistersWithAndWithoutActors) {
  for (uint8_t actorson : {FALSE, TRUE}) {
    ACTORSON = actorson;
    set_level(512);
    add_actor(0, 10, 10);
    DRAWLEVEL();
    EXPECT_EQ(platform::vga_write_mode(), 0) << "actors " << int(actorson);
    EXPECT_EQ(platform::vga_map_mask(), 0x0F) << "actors " << int(actorson);
  }
}

// The view and the overview are drawn with the pointer hidden and leave it as they found it:
// shown, or still hidden for a caller that hid it to draw more (an outline, a help screen).
TEST_F(LevelViewTest, RedrawsLeaveThePointerShownOrHiddenAsTheyFoundIt) {
  const struct {
    const char* what;
    void (*draw)();
  } draws[] = {{"view", [] { DRAWLEVEL(); }}, {"overview", [] { draw_overview(); }}};
  ACTORSON = TRUE;
  for (const auto& d : draws) {
    SCOPED_TRACE(d.what);
    ASSERT_EQ(MOUSEINI(), -1);
    SHOWCURSOR();
    d.draw();
    EXPECT_TRUE(platform::mouse_pointer_visible());
    HIDECURSOR();
    d.draw();
    EXPECT_FALSE(platform::mouse_pointer_visible()) << "a hidden pointer stays hidden";
    SHOWCURSOR();
    EXPECT_TRUE(platform::mouse_pointer_visible()) << "one show to match the caller's hide";
  }
}

TEST_F(LevelViewTest, UnknownDirectionNeitherMovesNorRedraws) {
  LEVELPOSITION.X = 40;
  SCROLLLEVEL(4);
  EXPECT_EQ(LEVELPOSITION.X, 40);
  EXPECT_EQ(pixel(0, 16), 0); // the screen is still the cleared one
}

// Backdrop pictures: 320-pixel-wide bands of 40 solid-tile layouts.
int picture_colour(int x, int y) { return (3 * x + y + x / 8) % 16; }

std::vector<uint8_t> picture_file(size_t bytes) {
  std::vector<uint8_t> file;
  for (int band = 0; file.size() < bytes; ++band)
    for (int column = 0; column < 40; ++column)
      for (int row = 0; row < 8; ++row) {
        int colours[8];
        for (int x = 0; x < 8; ++x) colours[x] = picture_colour(8 * column + x, 8 * band + row);
        for (uint8_t b : plane_bytes(colours)) file.push_back(b);
      }
  file.resize(bytes);
  return file;
}

class BackdropTest : public LevelViewTest {
protected:
  void SetUp() override {
    LevelViewTest::SetUp();
    TAVIX.EPISODE = 2;
    for (int entry = 1; entry <= 11; ++entry)
      BACKGROUND[entry][2] = BACKGROUNDRECORD{"none.mni", uint8_t(100 + entry)};
    BACKGROUND[4][2] = BACKGROUNDRECORD{"first.mni", 7};
    BACKGROUND[9][2] = BACKGROUNDRECORD{"picture.mni", 7};
    LEVEL.BACKGROUND = 7;
    DRAWLEVEL();
  }

  // A rectangle of screen pixels, both corners included, and a picture's top-left pixel.
  struct PixelBox {
    int left, top, right, bottom;
  };
  struct PixelPoint {
    int x, y;
  };

  // Pixels of the box that differ from the picture placed with its top-left at `origin`.
  static int unlike_picture(PixelBox box, PixelPoint origin) {
    return wrong_pixels(box.left, box.top, box.right, box.bottom, [origin](int x, int y) {
      return picture_colour(x - origin.x, y - origin.y);
    });
  }
  // Pixels of the box that differ from the level view: the picture left them alone.
  static int unlike_view(PixelBox box) {
    return wrong_pixels(box.left, box.top, box.right, box.bottom, view_colour);
  }
};

TEST_F(BackdropTest, FullPictureFillsItsRectangleAndNothingElse) {
  write_file("first.mni", std::vector<uint8_t>(32000, 0xFF));
  write_file("picture.mni", picture_file(32000)); // the last entry with the code counts
  DRAWBACKGROUND(20, 160);
  EXPECT_EQ(unlike_picture({160, 160, 479, 359}, {160, 160}), 0);
  EXPECT_EQ(unlike_view({152, 160, 159, 359}), 0);
  EXPECT_EQ(unlike_view({480, 160, 487, 359}), 0);
  EXPECT_EQ(unlike_view({160, 152, 479, 159}), 0);
  EXPECT_EQ(unlike_view({160, 360, 479, 367}), 0);
  EXPECT_EQ(platform::vga_map_mask(), 0x0F);
  EXPECT_FALSE(platform::file_is_open()) << "the picture's file is closed again";
}

TEST_F(BackdropTest, MissingEmptyOrUnmatchedPictureDrawsNothingAndCreatesNoFile) {
  DRAWBACKGROUND(20, 160);
  EXPECT_FALSE(file_exists("picture.mni"));
  write_file("picture.mni", {});
  DRAWBACKGROUND(20, 160);
  write_file("picture.mni", picture_file(32000));
  LEVEL.BACKGROUND = 50;
  DRAWBACKGROUND(20, 160);
  EXPECT_EQ(unlike_view({0, 16, 639, 479}), 0);
}

// The table's first and last entries and episodes name pictures like any other.
TEST_F(BackdropTest, TheTablesOuterEntriesAndEpisodesCount) {
  write_file("picture.mni", picture_file(32000));
  for (const auto& [entry, episode] : {std::pair{1, 1}, std::pair{1, 3}, std::pair{11, 3}}) {
    SCOPED_TRACE("entry " + std::to_string(entry) + " episode " + std::to_string(episode));
    const BACKGROUNDRECORD kept = BACKGROUND[entry][episode];
    BACKGROUND[entry][episode] = BACKGROUNDRECORD{"picture.mni", 60};
    TAVIX.EPISODE = static_cast<uint8_t>(episode);
    LEVEL.BACKGROUND = 60;
    DRAWLEVEL();
    DRAWBACKGROUND(20, 160);
    EXPECT_EQ(unlike_picture({160, 160, 479, 359}, {160, 160}), 0);
    BACKGROUND[entry][episode] = kept;
  }
}

TEST_F(BackdropTest, PartialLastBandDrawsOnlyTheBytesTheFileHas) {
  write_file("picture.mni", picture_file(1280 + 100)); // 3 tiles and one row of the second band
  DRAWBACKGROUND(20, 160);
  EXPECT_EQ(unlike_picture({160, 160, 479, 167}, {160, 160}), 0);
  EXPECT_EQ(unlike_picture({160, 168, 183, 175}, {160, 160}), 0);
  EXPECT_EQ(unlike_picture({184, 168, 191, 168}, {160, 160}), 0);
  EXPECT_EQ(unlike_view({184, 169, 191, 175}), 0);
  EXPECT_EQ(unlike_view({192, 168, 479, 175}), 0);
}

// A picture placed partly off the screen's left, right or top edge draws only the part on the
// screen: nothing of it wraps into the next screen row or is lost at the edge.
TEST_F(BackdropTest, PictureIsCutOffAtTheLeftRightAndTopEdges) {
  write_file("picture.mni", picture_file(32000));
  struct Case {
    int16_t column, row;
    PixelBox picture;
    std::vector<PixelBox> untouched;
  } cases[] = {
      {-2, 160, {0, 160, 303, 359}, {{304, 160, 639, 359}, {0, 152, 639, 159}}},
      {60, 160, {480, 160, 639, 359}, {{0, 16, 479, 479}, {480, 360, 639, 367}}},
      {20, -8, {160, 0, 479, 191}, {{152, 16, 159, 191}, {160, 192, 479, 199}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column) + " row " + std::to_string(c.row));
    DRAWLEVEL();
    DRAWBACKGROUND(c.column, c.row);
    EXPECT_EQ(unlike_picture(c.picture, {8 * c.column, c.row}), 0);
    for (const PixelBox& box : c.untouched) EXPECT_EQ(unlike_view(box), 0);
  }
}

TEST_F(BackdropTest, PictureIsCutOffAtTheBottomOfTheScreen) {
  std::vector<std::vector<uint8_t>> offscreen;
  for (int p = 0; p < 4; ++p)
    offscreen.push_back(platform::vga_plane_bytes(p, 38400, 65536 - 38400));
  write_file("picture.mni", picture_file(32000));
  for (int top : {420, 424}) { // the last band cut, or ending on the screen's last row
    SCOPED_TRACE(top);
    DRAWBACKGROUND(20, top);
    EXPECT_EQ(unlike_picture({160, top, 479, 479}, {160, top}), 0);
    for (int p = 0; p < 4; ++p)
      EXPECT_EQ(offscreen[p], platform::vga_plane_bytes(p, 38400, 65536 - 38400)) << "plane " << p;
  }
}

} // namespace
} // namespace tavix::test_support
