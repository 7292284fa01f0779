// The overview ("O") in the running editor: the whole map at each level width, the frame
// around what the view shows, the actors, and where a click puts the view.
#include <set>
#include <string>
#include <vector>

#include "editor/video/level_overview.h"
#include "model/globals.h"
#include "model/map_cells.h"
#include "model/tile_store_address.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/vga.h"
#include "support/editor_run.h"

namespace tavix::test_support {
namespace {

struct Width {
  const char* name;
  const char* load; // the answers to "L" that open the level
  const char* file;
  int width, height, scale;
};

// The sample levels, one of each width the new-level command makes.
const Width WIDTHS[] = {
    {"512 x 64", "line 1\nline 1\n", "A1.mni", 512, 64, 1},
    {"256 x 128", "line 2\nline 1\n", "B1.mni", 256, 128, 2},
    {"128 x 256", "line 3\nline 1\n", "C1.mni", 128, 256, 1},
    {"64 x 512", "line 1\nline 12\n", "bonus1.mni", 64, 512, 1},
};

constexpr int OVERVIEW_ROWS = 464; // pixel rows 16..479

class LevelOverviewTest : public EditorRunTest {
protected:
  static std::string open(const Width& w) {
    return std::string(EDITOR_STARTED "key l\n") + w.load + SETTLE;
  }

  // The colour the overview shows map cell (c, r) in.
  static int cell_colour(int column, int row) {
    return overview_tile_colour(map_cell_value(column, row));
  }
};

TEST_F(LevelOverviewTest, EachCellIsASquareOfItsTilesColourAtEveryWidth) {
  for (const Width& w : WIDTHS) {
    SCOPED_TRACE(w.name);
    ASSERT_EQ(run(open(w) + "key o\n" EVENT_HANDLED), RAN_OUT);
    ASSERT_EQ(LEVEL.XLENGTH, w.width);
    ASSERT_EQ(overview_scale(), w.scale);
    const int s = w.scale;
    // Cells away from the frame (which sits around the view's 80 x 58 cells at the top-left).
    for (const auto& [c, r] : std::vector<std::pair<int, int>>{
             {w.width - 1, 0}, {w.width - 1, 60}, {100 % w.width, 62}, {w.width - 2, 63}}) {
      if (w.height <= OVERVIEW_ROWS) {
        for (int dx : {0, s - 1})
          for (int dy : {0, s - 1})
            EXPECT_EQ(pixel(c * s + dx, 16 + r * s + dy), cell_colour(c, r)) << c << "," << r;
      }
    }
    if (w.height > OVERVIEW_ROWS) {
      // Rows left out evenly: pixel row j shows map row j * 512 / 464.
      for (int j : {100, 301, 463})
        EXPECT_EQ(pixel(w.width - 1, 16 + j),
                  cell_colour(w.width - 1, j * w.height / OVERVIEW_ROWS))
            << j;
    } else {
      EXPECT_EQ(pixel(w.width * s - 1, 16 + w.height * s - 1),
                cell_colour(w.width - 1, w.height - 1));
    }
    // Beyond the map the overview is black.
    if (w.width * s < 640) {
      EXPECT_EQ(pixel(639, 300), 0);
    }
    if (w.height * s < OVERVIEW_ROWS) {
      EXPECT_EQ(pixel(300, 479), 0);
    }
    std::set<int> colours;
    for (int y = 16; y < 480; y += 7) colours.insert(pixel(w.width * s / 2, y));
    EXPECT_GE(colours.size(), 3u) << "fixture: the level's tiles give several colours";
    EXPECT_EQ(text_from(1, 1), "Overview - Click: View There   Key Or Right Button: Back");
    EXPECT_TRUE(platform::mouse_pointer_visible()) << "the pointer shows for the click";
  }
}

// The frame lies just outside the view's cells; actors are single pixels, the one placed
// last (a hero at (1, 3)) too, and one removed (at (2, 5)) none.
// The colours the guide names: magenta actors, a yellow frame around what the view showed, a
// grey line along the map's sides, white matches of a find.
TEST(LevelOverviewColours, AreThoseTheGuideNames) {
  const struct {
    const char* what;
    uint8_t colour;
    uint32_t rgb;
  } cases[] = {
      {"actor", OVERVIEW_ACTOR_COLOUR, 0xFF55FF},
      {"view's frame", OVERVIEW_FRAME_COLOUR, 0xFFFF55},
      {"map's frame", OVERVIEW_MAP_FRAME_COLOUR, 0xAAAAAA},
      {"match", OVERVIEW_FIND_COLOUR, 0xFFFFFF},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::DEFAULT_PALETTE.at(c.colour), c.rgb) << c.what;
}

TEST_F(LevelOverviewTest, FramesWhatTheViewShowsAndMarksTheActors) {
  const LevelFile original = level_file("A1.mni");
  ASSERT_EQ(run(EDITOR_STARTED "key e\n" EVENT_HANDLED "mouse 16 56 l\n" EVENT_HANDLED
                               "mouse 16 56\n" EVENT_HANDLED "mouse 16 56 r\n" EVENT_HANDLED
                               "mouse 16 56\n" EVENT_HANDLED "mouse 8 40 l\n" EVENT_HANDLED
                               "mouse 8 40\n" EVENT_HANDLED "key right\n" EVENT_HANDLED
                               "key down\n" EVENT_HANDLED "key o\n" EVENT_HANDLED),
            RAN_OUT);
  ASSERT_EQ(LEVEL.NUMBERACTORS, original.header.NUMBERACTORS + 2) << "fixture: new entries";
  ASSERT_EQ(ACTOR[static_cast<size_t>(LEVEL.NUMBERACTORS) - 1].ID, -1) << "fixture: removed";
  EXPECT_EQ(pixel(1, 16 + 3), OVERVIEW_ACTOR_COLOUR) << "the last entry";
  EXPECT_EQ(pixel(2, 16 + 5), cell_colour(2, 5)) << "a removed entry";
  ASSERT_EQ(LEVELPOSITION.X, 20);
  ASSERT_EQ(LEVELPOSITION.Y, 6); // 64 rows: the view holds 58
  for (const auto& [x, y] :
       std::vector<std::pair<int, int>>{{19, 40}, {100, 40}, {60, 16 + 5}, {60, 16 + 64}})
    EXPECT_EQ(pixel(x, y), OVERVIEW_FRAME_COLOUR) << x << "," << y;
  EXPECT_EQ(pixel(20, 40), cell_colour(20, 24));
  EXPECT_EQ(pixel(99, 40), cell_colour(99, 24));
  int marked = 0;
  for (int entry = 1; entry <= LEVEL.NUMBERACTORS; ++entry) {
    const ACTORRECORD& actor = ACTOR[static_cast<size_t>(entry)];
    if (actor.ID < 0 || (actor.XPOSITION >= 19 && actor.XPOSITION <= 100)) continue;
    EXPECT_EQ(pixel(actor.XPOSITION, 16 + actor.YPOSITION), OVERVIEW_ACTOR_COLOUR) << entry;
    ++marked;
  }
  EXPECT_GT(marked, 0) << "fixture: the sample level has actors outside the frame";

  // At the foot of a map that fills the overview's height the frame's lower side is the
  // screen's last pixel row.
  ASSERT_EQ(run(open(WIDTHS[3]) + "key o\n" EVENT_HANDLED "mouse 30 479 l\nwait 6\n"
                                  "mouse 30 479\n" EVENT_HANDLED "key o\n" EVENT_HANDLED),
            RAN_OUT);
  ASSERT_EQ(LEVELPOSITION.Y, 454);
  for (int x : {0, 30, 64}) EXPECT_EQ(pixel(x, 479), OVERVIEW_FRAME_COLOUR) << x;
  // Where rows are left out, an actor is marked on the pixel row that shows its row.
  ASSERT_EQ(run(open(WIDTHS[3]) + "key o\n" EVENT_HANDLED), RAN_OUT);
  int marked_tall = 0;
  for (int entry = 1; entry <= LEVEL.NUMBERACTORS; ++entry) {
    const ACTORRECORD& actor = ACTOR[static_cast<size_t>(entry)];
    const int x = actor.XPOSITION, y = 16 + actor.YPOSITION * OVERVIEW_ROWS / 512;
    if (actor.ID < 0 || x == 0 || x == 64 || y <= 16 + 58) continue; // beside the frame
    EXPECT_EQ(pixel(x, y), OVERVIEW_ACTOR_COLOUR) << entry;
    ++marked_tall;
  }
  EXPECT_GT(marked_tall, 0) << "fixture: the tall level has actors below the view";

  // With the actors switched off, no pixel is theirs.
  ASSERT_EQ(run(EDITOR_STARTED "key a\n" EVENT_HANDLED "key o\n" EVENT_HANDLED), RAN_OUT);
  for (int entry = 1; entry <= LEVEL.NUMBERACTORS; ++entry) {
    const ACTORRECORD& actor = ACTOR[static_cast<size_t>(entry)];
    if (actor.ID >= 0 && actor.XPOSITION > 80) {
      EXPECT_EQ(pixel(actor.XPOSITION, 16 + actor.YPOSITION),
                cell_colour(actor.XPOSITION, actor.YPOSITION));
    }
  }
}

// The map's picture has a frame just outside its right and bottom sides, where the screen
// has room, so an empty new level shows its extent; the view's frame is drawn over it.
TEST_F(LevelOverviewTest, TheMapsPictureHasAFrameThatShowsAnEmptyLevelsExtent) {
  const struct {
    const char* size;  // the answer to "N"
    int right, bottom; // the frame's column and pixel row below the view's top; -1: none
  } cases[] = {{"1", 512, 64}, {"2", 512, 256}, {"3", 128, 256}, {"4", 64, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    ASSERT_EQ(run(EDITOR_STARTED "key n\nline " + std::string(c.size) + "\n" + SETTLE +
                  "key right\n" EVENT_HANDLED "key o\n" EVENT_HANDLED),
              RAN_OUT);
    const int last_row = c.bottom < 0 ? OVERVIEW_ROWS - 1 : c.bottom;
    for (int y : {last_row / 2, last_row})
      EXPECT_EQ(pixel(c.right, 16 + y), OVERVIEW_MAP_FRAME_COLOUR) << y;
    EXPECT_NE(pixel(c.right - 1, 16 + last_row - 1), OVERVIEW_MAP_FRAME_COLOUR)
        << "inside: the map's cells";
    EXPECT_EQ(pixel(c.right + 1, 16 + last_row - 1), 0);
    if (c.bottom >= 0) {
      for (int x : {0, c.right / 2, c.right})
        EXPECT_EQ(pixel(x, 16 + c.bottom), OVERVIEW_MAP_FRAME_COLOUR) << x;
      EXPECT_EQ(pixel(c.right / 2, 16 + c.bottom + 1), 0);
    }
  }
}

// A click puts the clicked cell as near the view's middle as the arrow keys' limits allow,
// edits nothing in either mode, and the level is drawn again.
TEST_F(LevelOverviewTest, AClickMovesTheViewThereAndEditsNothing) {
  const struct {
    const Width& width;
    int x, y;
    int16_t view_x;
    int32_t view_y;
  } cases[] = {
      {WIDTHS[0], 300, 16 + 40, 260, 6}, // cell (300, 40); rows held at 64 - 58
      {WIDTHS[0], 10, 20, 0, 0},
      {WIDTHS[0], 0, 16 + 40, 0, 6},       // the map's first column
      {WIDTHS[0], 639, 479, 0, 0},         // beside the map: the view stays
      {WIDTHS[0], 511, 16 + 64, 0, 0},     // on the map's frame: the view stays
      {WIDTHS[0], 511, 16 + 63, 432, 6},   // the map's last cell
      {WIDTHS[1], 401, 16 + 101, 160, 21}, // two pixels a cell: cell (200, 50)
      {WIDTHS[2], 60, 16 + 200, 20, 171},
      {WIDTHS[2], 128, 16 + 200, 0, 0}, // on the map's right frame: the view stays
      {WIDTHS[3], 30, 479, 0, 454},     // pixel row 463 shows map row 510
      {WIDTHS[3], 5, 16 + 232, 0, 227}, // pixel row 232 shows map row 256
  };
  for (const auto& c : cases) {
    for (const char* mode : {"", "key e\n" EVENT_HANDLED}) {
      SCOPED_TRACE(std::string(c.width.name) + " at " + std::to_string(c.x) + "," +
                   std::to_string(c.y) + mode);
      const std::string click = "mouse " + std::to_string(c.x) + " " + std::to_string(c.y);
      ASSERT_EQ(run(open(c.width) + mode +
                    "key 1\n" EVENT_HANDLED "mouse 171 53 r\n" EVENT_HANDLED
                    "mouse 173 54\n" EVENT_HANDLED "key o\n" EVENT_HANDLED +
                    click + " l\nwait 6\n" + click + "\n" EVENT_HANDLED),
                RAN_OUT);
      EXPECT_EQ(LEVELPOSITION.X, c.view_x);
      EXPECT_EQ(LEVELPOSITION.Y, c.view_y);
      const LevelFile level = level_file(c.width.file);
      EXPECT_EQ(LEVELDATA, level.map) << "no stamp";
      EXPECT_EQ(LEVEL.NUMBERACTORS, level.header.NUMBERACTORS) << "no actor placed";
      EXPECT_EQ(LEVELSAVED, TRUE);
      EXPECT_EQ(text_row(1).substr(0, 10), "Tavix Edit");
      expect_view_is_current();
    }
  }
}

TEST_F(LevelOverviewTest, AKeyOrTheRightButtonLeavesTheViewWhereItWas) {
  const char* leaves[] = {"key esc\n" EVENT_HANDLED, "key x\n" EVENT_HANDLED,
                          "mouse 300 100 r\nwait 6\nmouse 300 100\n" EVENT_HANDLED};
  for (const char* leave : leaves) {
    SCOPED_TRACE(leave);
    ASSERT_EQ(run(EDITOR_STARTED "key right\n" EVENT_HANDLED "key o\n" EVENT_HANDLED +
                  std::string(leave)),
              RAN_OUT);
    EXPECT_EQ(LEVELPOSITION.X, 20);
    EXPECT_EQ(LEVELPOSITION.Y, 0);
    EXPECT_EQ(text_from(1, 1).substr(0, 10), "Tavix Edit")
        << "Esc was taken by the overview: no quit prompt";
    EXPECT_EQ(BUFFER[0], -1) << "the right button started no block copy";
    expect_view_is_current();
  }
}

// A width of the editor's reading that none of the commands makes: 1000 cells, 33 rows.
// Columns are left out evenly, and a click maps back through the same rule.
TEST_F(LevelOverviewTest, AForeignWidthLeavesColumnsOutEvenly) {
  LEVELHEADER header;
  header.XLENGTH = 1000;
  std::array<uint16_t, MAP_CELLS> map{};
  for (int i = 0; i < MAP_CELLS; ++i)
    map[static_cast<size_t>(i)] = static_cast<uint16_t>(8 * ((i % 1000) / 10 % 2000));
  write_file("A1.mni", encode_level_file(header, {ACTORRECORD{}}, 0, map));
  ASSERT_EQ(run(EDITOR_STARTED "key o\n" EVENT_HANDLED), RAN_OUT);
  ASSERT_EQ(LEVEL.YLENGTH, 33);
  for (int x : {0, 321, 639}) EXPECT_EQ(pixel(x, 16 + 40), cell_colour(x * 1000 / 640, 40)) << x;
  for (int x : {300, 639})
    EXPECT_EQ(pixel(x, 16 + 33), OVERVIEW_MAP_FRAME_COLOUR)
        << "the map fills the width: only its bottom frame, " << x;
  for (int x : {0, 300}) EXPECT_EQ(pixel(x, 16 + 34), 0) << x;
  ASSERT_EQ(run(EDITOR_STARTED "key o\n" EVENT_HANDLED "mouse 639 20 l\n" EVENT_HANDLED
                               "mouse 639 20\n" EVENT_HANDLED),
            RAN_OUT);
  EXPECT_EQ(LEVELPOSITION.X, 920); // cell 998, held at 1000 - 80
  EXPECT_EQ(LEVELPOSITION.Y, 0);
  // There the view's frame has its right side in the screen's last column.
  ASSERT_EQ(run(EDITOR_STARTED "key o\n" EVENT_HANDLED "mouse 639 20 l\n" EVENT_HANDLED
                               "mouse 639 20\n" EVENT_HANDLED "key o\n" EVENT_HANDLED),
            RAN_OUT);
  for (int y : {20, 40}) EXPECT_EQ(pixel(639, y), OVERVIEW_FRAME_COLOUR) << y;
  // From column 25, whose first pixel is 16 exactly, the frame's left side is pixel 15.
  ASSERT_EQ(run(EDITOR_STARTED "key o\n" EVENT_HANDLED "mouse 42 20 l\n" EVENT_HANDLED
                               "mouse 42 20\n" EVENT_HANDLED "key o\n" EVENT_HANDLED),
            RAN_OUT);
  ASSERT_EQ(LEVELPOSITION.X, 25);
  EXPECT_EQ(pixel(15, 30), OVERVIEW_FRAME_COLOUR);
  EXPECT_NE(pixel(16, 30), OVERVIEW_FRAME_COLOUR);
}

// Where columns are left out, a side of the view's frame is the pixel before the first one
// showing the next column: on these widths column * 640 is one past a multiple of the width,
// so the rounding up must still move it to the next pixel.
TEST_F(LevelOverviewTest, TheFramesSidesRoundUpOnOddForeignWidths) {
  const struct {
    uint16_t width;
    const char* keys;
    int frame_x;  // the frame's side
    int inside_x; // the pixel next to it, inside the frame
    int inside_column;
  } cases[] = {
      // View from column 20: its right side before column 100, 64,000 = 39 * 1641 + 1.
      {1641, "key right\n" EVENT_HANDLED, 40, 39, 99},
      // View from column 60: its left side before column 60, 38,400 = 47 * 817 + 1.
      {817, "key right\n" EVENT_HANDLED "key right\n" EVENT_HANDLED "key right\n" EVENT_HANDLED, 47,
       48, 61},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    LEVELHEADER header;
    header.XLENGTH = c.width;
    std::array<uint16_t, MAP_CELLS> map{};
    map.fill(solid_tile_value(5));
    write_file("A1.mni", encode_level_file(header, {ACTORRECORD{}}, 0, map));
    ASSERT_EQ(run(std::string(EDITOR_STARTED) + c.keys + "key o\n" EVENT_HANDLED), RAN_OUT);
    ASSERT_NE(cell_colour(0, 0), OVERVIEW_FRAME_COLOUR) << "fixture: the map is not frame-coloured";
    EXPECT_EQ(pixel(c.frame_x, 16 + 10), OVERVIEW_FRAME_COLOUR);
    EXPECT_EQ(pixel(c.inside_x, 16 + 10), cell_colour(c.inside_column, 10));
  }
}

// Widths no command makes, 0 (no cells at all) and 1 (one column of 32,767 rows): the map's
// frame, and the view's only where the map has cells.
TEST_F(LevelOverviewTest, AWidthOfNoneOrOneColumnOrOneRow) {
  const struct {
    uint16_t width;
    int x, y;   // a pixel of the frames' corner
    int colour; // the colour it shows
  } cases[] = {{0, 0, 16, OVERVIEW_MAP_FRAME_COLOUR},
               {1, 1, 17, OVERVIEW_FRAME_COLOUR},
               // One row of 40,000 cells: the view's 80 take 2 pixels, its frame's right side
               // the third, beside the row.
               {40000, 2, 16, OVERVIEW_FRAME_COLOUR}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    LEVELHEADER header;
    header.XLENGTH = c.width;
    write_file("A1.mni", encode_level_file(header, {ACTORRECORD{}}, 0, {}));
    ASSERT_EQ(run(EDITOR_STARTED "key o\n" EVENT_HANDLED), RAN_OUT);
    ASSERT_EQ(LEVEL.XLENGTH, c.width);
    EXPECT_EQ(pixel(c.x, c.y), c.colour);
  }
}

// Each tile's colour is the one most of its pixels have, the lower one on a tie.
TEST_F(LevelOverviewTest, ATilesColourIsItsMostCommonPixelColour) {
  reset_globals();
  // Solid tile 5: rows 0-4 colour 3 (planes 0 and 1), rows 5-7 colour 9 (planes 0 and 3).
  for (int row = 0; row < 8; ++row) {
    platform::vga_plane_poke(0, SOLID_STORE + 8 * 5 + row, 0xFF);
    platform::vga_plane_poke(row < 5 ? 1 : 3, SOLID_STORE + 8 * 5 + row, 0xFF);
  }
  // Masked tile 7: half its pixels colour 4, half colour 2: the tie goes to 2.
  for (int row = 0; row < 8; ++row)
    platform::vga_plane_poke(row % 2 ? 2 : 1, MASKED_STORE + 8 * 7 + row, 0xFF);
  // The next tile's first row, colour 4, is no part of tile 7.
  platform::vga_plane_poke(2, MASKED_STORE + 8 * 8, 0xFF);
  // Solid tile 8: colour 2 in 36 pixels, eight of them its right column, colour 1 in 28.
  for (int row = 0; row < 8; ++row) {
    platform::vga_plane_poke(1, SOLID_STORE + 8 * 8 + row, row < 4 ? 0xFF : 0x01);
    if (row >= 4) platform::vga_plane_poke(0, SOLID_STORE + 8 * 8 + row, 0xFE);
  }
  // Solid tile 9: colour 1 in 36 pixels, black in 28.
  for (int row = 0; row < 5; ++row)
    platform::vga_plane_poke(0, SOLID_STORE + 8 * 9 + row, row < 4 ? 0xFF : 0xF0);
  EXPECT_EQ(overview_tile_colour(solid_tile_value(8)), 2);
  EXPECT_EQ(overview_tile_colour(solid_tile_value(9)), 1);
  // Solid tile 0 all colour 1.
  for (int row = 0; row < 8; ++row) platform::vga_plane_poke(0, SOLID_STORE + row, 0xFF);
  EXPECT_EQ(overview_tile_colour(solid_tile_value(5)), 3);
  EXPECT_EQ(overview_tile_colour(masked_tile_value(7)), 2);
  EXPECT_EQ(overview_tile_colour(solid_tile_value(0)), 1);
  // The overview shows the cells in those colours.
  LEVEL.XLENGTH = 512;
  LEVEL.YLENGTH = 64;
  LEVELDATA[512 * 60 + 200] = solid_tile_value(5);
  LEVELDATA[512 * 60 + 201] = masked_tile_value(7);
  LEVELDATA[512 * 60 + 203] = static_cast<uint16_t>(masked_tile_value(999) + 40);
  LEVELDATA[512 * 60] = solid_tile_value(5);
  draw_overview();
  EXPECT_EQ(pixel(0, 16 + 60), 3) << "the first column";
  EXPECT_EQ(pixel(203, 16 + 60), 0) << "a value naming no tile";
  EXPECT_EQ(pixel(200, 16 + 60), 3);
  EXPECT_EQ(pixel(201, 16 + 60), 2);
  EXPECT_EQ(pixel(202, 16 + 60), 1) << "solid tile 0";
  EXPECT_EQ(overview_tile_colour(solid_tile_value(6)), 0);
  EXPECT_EQ(overview_tile_colour(masked_tile_value(999) + 40), 0) << "a value naming no tile";
}

} // namespace
} // namespace tavix::test_support
