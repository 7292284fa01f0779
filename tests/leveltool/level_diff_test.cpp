// tavix-level diff against levels the editor itself changed: what a session did is what the
// diff lists, in words and in the picture.
#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "leveltool/level_diff.h"
#include "leveltool/level_graphics.h"
#include "leveltool/level_render.h"
#include "leveltool/level_source.h"
#include "leveltool/level_tool_run.h"
#include "model/level_format.h"
#include "support/editor_run.h"
#include "support/painting.h"
#include "support/png_reader.h"

namespace tavix::test_support {
namespace {

// "S", then yes, then the key the message waits for.
constexpr const char* SAVE = "key s\n" EVENT_HANDLED "line y\nwait 8\nkey space\n" EVENT_HANDLED;

// A click of one button on the view's cell (x, y) (the view starts below the text line).
std::string click(int x, int y, char button) {
  const std::string at = std::to_string(x * 8 + 4) + " " + std::to_string(16 + y * 8 + 4);
  return "mouse " + at + " " + button + "\n" EVENT_HANDLED "mouse " + at + "\n" EVENT_HANDLED;
}

std::string point_at(int x, int y) {
  return "mouse " + std::to_string(x * 8 + 4) + " " + std::to_string(16 + y * 8 + 4) +
         "\n" EVENT_HANDLED;
}

class LevelDiffTest : public EditorRunTest {
protected:
  // Runs the session (from the start of the editor) on A1 and saves it; the level as it was is
  // kept as old.mni.
  void edit_and_save(const std::string& steps) {
    write_file("old.mni", read_file("A1.mni"));
    ASSERT_EQ(run(steps + SAVE), RAN_OUT);
  }
  std::string path(const std::string& name) const { return (dir() / name).string(); }
};

TEST_F(LevelDiffTest, LevelAgainstItselfIsEqualAndSilent) {
  std::string out, err;
  EXPECT_EQ(run_level_tool({"diff", path("A1.mni"), path("A1.mni")}, &out, &err), 0);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");
  write_file("copy.mni", read_file("B1.mni"));
  EXPECT_EQ(
      run_level_tool({"diff", path("B1.mni"), path("copy.mni"), "--png", path("same.png")}, &out),
      0);
  EXPECT_EQ(out, "");
}

// A stroke of tile 41 over three cells of sky, then in actors mode: the star taken away, the
// springboard's type copied onto a purple fountain and placed on an empty cell.
TEST_F(LevelDiffTest, SessionOfStampsAndActorsGivesExactlyItsChanges) {
  edit_and_save(std::string(PICK_TILE_41) +
                "mouse 100 100 l\nwait 5\nmouse 108 100 l\nwait 5\nmouse 116 100 l\n"
                "wait 5\nmouse 116 100\nwait 5\nkey e\n" EVENT_HANDLED +
                click(34, 14, 'r') + point_at(39, 14) + "key c\n" EVENT_HANDLED +
                click(11, 14, 'l') + click(20, 5, 'l'));
  std::string out;
  EXPECT_EQ(run_level_tool({"diff", path("old.mni"), path("A1.mni")}, &out), 1);
  EXPECT_EQ(out,
            "cells (12,10)-(14,10): 3 changed, tile 1 -> tile 41\n"
            "actor removed: 32 star at (34,14)\n"
            "actor added: 33 springboard at (20,5)\n"
            "actor retyped at (11,14): 2 purple fountain -> 33 springboard\n");
  // The other way round, every change turns over.
  EXPECT_EQ(run_level_tool({"diff", path("A1.mni"), path("old.mni")}, &out), 1);
  EXPECT_EQ(out,
            "cells (12,10)-(14,10): 3 changed, tile 41 -> tile 1\n"
            "actor removed: 33 springboard at (20,5)\n"
            "actor added: 32 star at (34,14)\n"
            "actor retyped at (11,14): 33 springboard -> 2 purple fountain\n");
}

// A block copied onto another part of the map: the rectangles cover exactly the cells whose
// value changed, each with that cell's old and new value, and overlap nowhere.
TEST_F(LevelDiffTest, RectanglesOfABlockCopyCoverExactlyTheChangedCells) {
  edit_and_save(EDITOR_STARTED
                "mouse 100 100 r\nwait 3\nmouse 180 140 r\nwait 3\nmouse 180 140\n" EVENT_HANDLED
                "mouse 252 330 l\nwait 1\nmouse 252 330\n" EVENT_HANDLED);
  const leveltools::LevelSource before = leveltools::read_level(dir() / "old.mni");
  const leveltools::LevelSource after = leveltools::read_level(dir() / "A1.mni");
  const int width = before.level.header.XLENGTH;
  std::set<std::pair<int, int>> changed, covered;
  for (int i = 0; i < MAP_CELLS; ++i)
    if (before.level.map[i] != after.level.map[i]) changed.insert({i % width, i / width});
  ASSERT_GE(changed.size(), 10u) << "the copy must change cells";
  const leveltools::LevelDifferences differences = leveltools::compare_levels(before, after);
  EXPECT_TRUE(differences.header.empty());
  EXPECT_TRUE(differences.actors.empty());
  EXPECT_LT(differences.cells.size(), changed.size())
      << "cells that change alike must share a rectangle";
  for (const leveltools::CellChange& cells : differences.cells)
    for (int y = cells.top; y <= cells.bottom; ++y)
      for (int x = cells.left; x <= cells.right; ++x) {
        EXPECT_TRUE(covered.insert({x, y}).second) << x << "," << y << " in two rectangles";
        EXPECT_EQ(before.level.map[y * width + x], cells.from) << x << "," << y;
        EXPECT_EQ(after.level.map[y * width + x], cells.to) << x << "," << y;
      }
  EXPECT_EQ(covered, changed);
}

// A changed area is one line whatever its values: cells that touch, also corner to corner,
// share it; --cells gives the rectangles of one change each.
TEST_F(LevelDiffTest, AChangedAreaIsOneLineAndCellsListsEachChange) {
  const leveltools::LevelSource original = leveltools::read_level(dir() / "A1.mni");
  const int width = original.level.header.XLENGTH;
  const auto edited = [&](std::vector<std::pair<int, int>> cells) {
    tavix::LevelFile level = original.level;
    uint16_t tile = 100;
    for (const auto& [x, y] : cells) level.map[size_t(y) * width + x] = uint16_t(8 * tile++);
    return encode_level_file(level.header, level.actors, int(level.actors.size() - 1), level.map);
  };
  ASSERT_EQ(original.level.map[size_t(10) * width + 12], 8) << "fixture: tile 1 around (12,10)";
  ASSERT_EQ(width, 512);
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> cells;
    const char* areas;
    const char* every_cell;
  } cases[] = {
      {"a stamp of four tiles",
       {{12, 10}, {13, 10}, {12, 11}, {13, 11}},
       "cells (12,10)-(13,11): 4 changed\n",
       "cell (12,10): tile 1 -> tile 100\ncell (13,10): tile 1 -> tile 101\n"
       "cell (12,11): tile 1 -> tile 102\ncell (13,11): tile 1 -> tile 103\n"},
      {"corner to corner",
       {{12, 10}, {13, 11}},
       "cells (12,10)-(13,11): 2 changed\n",
       "cell (12,10): tile 1 -> tile 100\ncell (13,11): tile 1 -> tile 101\n"},
      {"corner to corner, down to the left",
       {{13, 10}, {12, 11}},
       "cells (12,10)-(13,11): 2 changed\n",
       "cell (13,10): tile 1 -> tile 100\ncell (12,11): tile 1 -> tile 101\n"},
      // The last column and the next row's first are far apart on the map.
      {"at the right edge and the left edge one row down",
       {{511, 10}, {0, 11}},
       "cell (511,10): tile 9 -> tile 100\ncell (0,11): tile 9 -> tile 101\n",
       "cell (511,10): tile 9 -> tile 100\ncell (0,11): tile 9 -> tile 101\n"},
      {"apart",
       {{12, 10}, {14, 10}},
       "cell (12,10): tile 1 -> tile 100\ncell (14,10): tile 1 -> tile 101\n",
       "cell (12,10): tile 1 -> tile 100\ncell (14,10): tile 1 -> tile 101\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("new.mni", edited(c.cells));
    std::string out;
    EXPECT_EQ(run_level_tool({"diff", path("A1.mni"), path("new.mni")}, &out), 1);
    EXPECT_EQ(out, c.areas);
    EXPECT_EQ(run_level_tool({"diff", path("A1.mni"), path("new.mni"), "--cells"}, &out), 1);
    EXPECT_EQ(out, c.every_cell);
  }
}

// Graphics that cannot be read cost the picture, not the words.
TEST_F(LevelDiffTest, UnreadableGraphicsStillGiveTheLinesThenWhyNoPicture) {
  ASSERT_EQ(run_level_tool({"replace", path("A1.mni"), "--tile", "1=41", "--area", "20,2,1,1", "-o",
                            path("new.mni")}),
            0);
  std::string out, err;
  EXPECT_EQ(run_level_tool({"diff", path("A1.mni"), path("new.mni"), "--png", path("diff.png"),
                            "--dir", path("no-such-folder")},
                           &out, &err),
            2);
  EXPECT_EQ(out, "cell (20,2): tile 1 -> tile 41\n");
  EXPECT_EQ(err.rfind("tavix-level: no picture made: ", 0), 0u) << err;
  EXPECT_FALSE(file_exists("diff.png"));
}

// Actors matched by list position, then by type and cell: taking one out of the middle,
// moving one, retyping one in place and header changes, each alone.
TEST_F(LevelDiffTest, ActorsAndHeaderFieldsAreMatchedAsTheyChanged) {
  const std::vector<ACTORRECORD> actors = {{0, 0, 0},  {0, 1, 1},  {32, 2, 2},
                                           {33, 3, 3}, {32, 4, 4}, {59, 5, 5}};
  auto level = [](std::vector<ACTORRECORD> list, uint8_t music = 3) {
    LEVELHEADER header;
    header.XLENGTH = 128;
    header.MUSIC = music;
    std::array<uint16_t, MAP_CELLS> map{};
    return encode_level_file(header, list, int(list.size()) - 1, map);
  };
  auto without = [&](size_t index) {
    std::vector<ACTORRECORD> list = actors;
    list.erase(list.begin() + long(index));
    return list;
  };
  auto changed = [&](size_t index, ACTORRECORD actor) {
    std::vector<ACTORRECORD> list = actors;
    list[index] = actor;
    return list;
  };
  std::vector<ACTORRECORD> appended = actors;
  appended.push_back({33, 9, 9});
  const struct {
    const char* name;
    std::vector<uint8_t> after;
    const char* expected;
  } cases[] = {
      {"taken from the middle", level(without(3)), "actor removed: 33 springboard at (3,3)\n"},
      {"added at the end", level(appended), "actor added: 33 springboard at (9,9)\n"},
      {"moved", level(changed(4, {32, 7, 4})), "actor moved: 32 star from (4,4) to (7,4)\n"},
      {"the first moved", level(changed(1, {0, 1, 5})),
       "actor moved: 0 tavix (the hero) from (1,1) to (1,5)\n"},
      {"retyped", level(changed(2, {59, 2, 2})), "actor retyped at (2,2): 32 star -> 59 health\n"},
      {"header", level(actors, 5), "music: 3 -> 5\n"},
  };
  write_file("before.mni", level(actors));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("after.mni", c.after);
    std::string out;
    EXPECT_EQ(run_level_tool({"diff", path("before.mni"), path("after.mni")}, &out), 1);
    EXPECT_EQ(out, c.expected);
  }
}

// The picture is the new level as render draws it, with a frame on the changed cells' edge
// pixels and one around the changed actor's picture; nothing else differs.
TEST_F(LevelDiffTest, PictureOutlinesTheChangedCellsOnTheNewLevel) {
  const struct {
    const char* tiles;
    const char* area;
    const char* line;
    int left, top, right, bottom; // the frame's pixels
  } cases[] = {
      {"1=41", "20,2,3,2", "cells (20,2)-(22,3): 6 changed, tile 1 -> tile 41\n", 160, 16, 183, 31},
      // On the picture's first column and row the frame is drawn there too.
      {"9=41", "0,0,1,1", "cell (0,0): tile 9 -> tile 41\n", 0, 0, 7, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    std::string out;
    ASSERT_EQ(run_level_tool({"replace", path("A1.mni"), "--tile", c.tiles, "--area", c.area, "-o",
                              path("new.mni")}),
              0);
    ASSERT_EQ(
        run_level_tool({"diff", path("A1.mni"), path("new.mni"), "--png", path("diff.png")}, &out),
        1);
    ASSERT_EQ(out, c.line);
    ASSERT_EQ(run_level_tool({"render", path("new.mni"), "-o", path("new.png")}), 0);
    const auto diff = tavix::test_support::decode_png(read_file("diff.png"));
    const auto plain = tavix::test_support::decode_png(read_file("new.png"));
    ASSERT_TRUE(diff && plain);
    ASSERT_EQ(diff->width, plain->width);
    ASSERT_EQ(diff->height, plain->height);
    constexpr uint8_t OUTLINE = 12;
    int differences = 0;
    for (int y = 0; y < diff->height; ++y)
      for (int x = 0; x < diff->width; ++x) {
        const bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
        const bool edge = inside && (x == c.left || x == c.right || y == c.top || y == c.bottom);
        const size_t i = size_t(y) * diff->width + x;
        if (edge)
          EXPECT_EQ(diff->indices[i], OUTLINE) << x << "," << y;
        else if (diff->indices[i] != plain->indices[i])
          ++differences;
      }
    EXPECT_EQ(differences, 0);
  }
}

// An actor that came, went or moved is framed in yellow around all its pictures, on the new
// level as render draws it: the sample springboard (type 2) draws one 3 x 4 picture from a
// cell left of and three above its own, type 124 a 2 x 2 one and a 3 x 3 one reaching
// higher, type 136 a 3 x 4 one hanging below its cell, and a type beyond the table draws
// nothing, so its own cell is framed.
TEST_F(LevelDiffTest, PictureFramesEachChangedActorAroundAllItsPictures) {
  LEVELHEADER header;
  header.XLENGTH = 64;
  const std::array<uint16_t, MAP_CELLS> empty{};
  const auto level = [&](std::vector<ACTORRECORD> actors) {
    const int count = int(actors.size());
    actors.insert(actors.begin(), ACTORRECORD{});
    return encode_level_file(header, actors, count, empty);
  };
  write_file("old.mni", level({{2, 20, 10}, {124, 30, 10}, {2, 50, 10}}));
  write_file("new.mni",
             level({{124, 40, 20}, {2, 50, 10}, {20000, 10, 30}, {2, 0, 5}, {136, 25, 40}}));
  struct Box {
    int left, top, right, bottom; // pixels
  };
  const auto cells = [](int left, int top, int right, int bottom) {
    return Box{left * 8, top * 8, right * 8 + 7, bottom * 8 + 7};
  };
  const Box frames[] = {
      cells(19, 7, 21, 10),  // the springboard taken away
      cells(30, 8, 32, 10),  // type 124 where it was
      cells(40, 18, 42, 20), // and where it went
      cells(10, 30, 10, 30), // the type with no pictures
      cells(-1, 2, 1, 5),    // a springboard whose frame begins left of the picture
      cells(24, 40, 26, 43), // type 136
  };
  std::string out;
  ASSERT_EQ(
      run_level_tool({"diff", path("old.mni"), path("new.mni"), "--png", path("diff.png")}, &out),
      1);
  ASSERT_EQ(run_level_tool({"render", path("new.mni"), "-o", path("new.png")}), 0);
  const auto diff = decode_png(read_file("diff.png"));
  const auto plain = decode_png(read_file("new.png"));
  ASSERT_TRUE(diff && plain);
  ASSERT_EQ(diff->width, plain->width);
  ASSERT_EQ(diff->height, plain->height);
  constexpr uint8_t ACTOR_OUTLINE = 14;
  int off_frame = 0;
  for (int y = 0; y < diff->height; ++y)
    for (int x = 0; x < diff->width; ++x) {
      const bool on_frame = std::any_of(std::begin(frames), std::end(frames), [&](const Box& b) {
        return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom &&
               (x == b.left || x == b.right || y == b.top || y == b.bottom);
      });
      const uint8_t shown = diff->indices[size_t(y) * diff->width + x];
      if (on_frame)
        EXPECT_EQ(shown, ACTOR_OUTLINE) << x << "," << y;
      else
        off_frame += shown != plain->indices[size_t(y) * diff->width + x];
    }
  EXPECT_EQ(off_frame, 0) << "pixels changed off the frames";
}

TEST_F(LevelDiffTest, BadUseGivesStatusTwo) {
  const struct {
    std::vector<std::string> args;
    const char* expected;
  } cases[] = {
      {{"diff", path("A1.mni")}, "diff needs two level files"},
      {{"diff", path("A1.mni"), path("B1.mni"), path("C1.mni")}, "diff needs two level files"},
      {{"diff", path("A1.mni"), path("missing.mni")}, "cannot read"},
      {{"diff", path("A1.mni"), path("B1.mni"), "--png"}, "--png needs a value"},
      {{"diff", path("A1.mni"), path("B1.mni"), "--grid"}, "unknown option '--grid' for diff"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_EQ(run_level_tool(c.args, nullptr, &err), 2);
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
  }
}

// The comparison passes over equal cells a block at a time: a change at either edge of a
// block, in the short block at the map's end or in a run across blocks is still found whole.
TEST(ChangedCells, ChangesAtBlockEdgesAndTheLastStoredCellAreFound) {
  const struct {
    uint16_t width, height;
    size_t first, last; // the changed cells, one run along a row
  } cases[] = {
      {512, 64, 0, 0},         {512, 64, 63, 63},     {512, 64, 64, 64}, {512, 64, 60, 70},
      {512, 64, 32766, 32766}, {128, 65, 8190, 8193}, {64, 8, 511, 511},
  };
  for (const auto& c : cases) {
    LevelFile before;
    before.header.XLENGTH = c.width;
    before.header.YLENGTH = c.height;
    LevelFile after = before;
    for (size_t i = c.first; i <= c.last; ++i) after.map[i] = 8;
    const int x0 = int(c.first % c.width), y0 = int(c.first / c.width);
    const int x1 = int(c.last % c.width);
    const std::vector<leveltools::CellChange> cells = leveltools::changed_cells(before, after);
    ASSERT_EQ(cells.size(), size_t(y0 == int(c.last / c.width) ? 1 : 2)) << c.first;
    const std::vector<leveltools::CellArea> areas = leveltools::changed_areas(before, after);
    size_t changed = 0;
    for (const auto& area : areas) changed += size_t(area.changed);
    EXPECT_EQ(changed, c.last - c.first + 1) << c.first;
    if (cells.size() == 1) {
      EXPECT_EQ(std::make_pair(cells[0].left, cells[0].top), std::make_pair(x0, y0)) << c.first;
      EXPECT_EQ(cells[0].right, x1) << c.first;
      ASSERT_EQ(areas.size(), 1u) << c.first;
      EXPECT_EQ(std::make_pair(areas[0].left, areas[0].right), std::make_pair(x0, x1)) << c.first;
    } else { // a run over a row's end: one piece to the row's last cell, one from the next's first
      EXPECT_EQ(std::make_pair(cells[0].left, cells[0].right), std::make_pair(x0, c.width - 1))
          << c.first;
      EXPECT_EQ(std::make_pair(cells[1].left, cells[1].right), std::make_pair(0, x1)) << c.first;
    }
  }
}

// The stored cells past a level's last row belong to no row: a change there is no change of
// the level, and a rectangle of equal changes on the last row ends there.
TEST(ChangedCells, ARectangleEndsAtTheLastRowThoughStoredCellsFollow) {
  LevelFile before;
  before.header.XLENGTH = 100;
  before.header.YLENGTH = 64; // 6,400 cells of the 32,767 stored
  LevelFile after = before;
  for (const int y : {62, 63, 64, 65})
    for (int x = 10; x <= 12; ++x) after.map[size_t(y) * 100 + x] = 8;
  after.map[32766] = 8;
  const std::vector<leveltools::CellChange> cells = leveltools::changed_cells(before, after);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].left, 10);
  EXPECT_EQ(cells[0].top, 62);
  EXPECT_EQ(cells[0].right, 12);
  EXPECT_EQ(cells[0].bottom, 63);
  const std::vector<leveltools::CellArea> areas = leveltools::changed_areas(before, after);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0].changed, 6);
  EXPECT_EQ(std::make_pair(areas[0].top, areas[0].bottom), std::make_pair(62, 63));
}

} // namespace
} // namespace tavix::test_support
