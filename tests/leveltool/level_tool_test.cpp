// The level tool against the editor itself: the same cells and actors must come out the same
// in the rendered picture and in the editor's level view.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "editor/video/level_view.h"
#include "editor/video/screen_repair.h"
#include "leveltool/level_commands.h"
#include "leveltool/level_graphics.h"
#include "leveltool/level_render.h"
#include "leveltool/level_source.h"
#include "leveltool/level_tool_run.h"
#include "model/globals.h"
#include "model/level_format.h"
#include "support/editor_fixture.h"
#include "support/video_fixture.h"

namespace tavix::test_support {
namespace {

struct Placed {
  int16_t type;
  int16_t x;
  int16_t y;
};

// One actor of every placement variant, all well inside the first screen of the map.
const Placed PLACEMENT_VARIANTS[] = {
    {0, 4, 12},    // hero
    {32, 10, 12},  // normal frame
    {38, 16, 5},   // hanging frame
    {35, 24, 12},  // bottom-right anchored frame
    {81, 30, 6},   // upside down, one row higher
    {115, 36, 6},  // upside down
    {2, 44, 12},   // one cell further left, with a marker
    {135, 52, 6},  // hanging, one cell further left
    {221, 60, 12}, // two cells further left, with a marker
    {1, 66, 6},    // marker only
    {60, 72, 30},  // barrel with an imposed frame
};

class LevelToolTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    install_sample_data();
  }

  // A 128-wide level: a solid tile per column, a row of masked tiles, the actors above.
  std::vector<uint8_t> fixture_level(const std::vector<Placed>& placed) const {
    LEVELHEADER header;
    header.XLENGTH = 128;
    std::vector<ACTORRECORD> actors(1);
    for (const Placed& p : placed) actors.push_back({p.type, p.x, p.y});
    std::array<uint16_t, MAP_CELLS> map{};
    for (int i = 0; i < MAP_CELLS; ++i)
      map[i] = static_cast<uint16_t>(8 * ((i % 128 + 3 * (i / 128)) % 2000));
    for (int x = 0; x < 128; ++x)
      map[20 * 128 + x] = static_cast<uint16_t>(16000 + 40 * (x % 1000));
    return encode_level_file(header, actors, static_cast<int>(placed.size()), map);
  }

  int run(const std::vector<std::string>& args, std::string* out = nullptr,
          std::string* err = nullptr) {
    return run_level_tool(args, out, err);
  }

  std::string path(const std::string& name) const { return (dir() / name).string(); }
};

TEST_F(LevelToolTest, RenderedPictureMatchesTheEditorsViewCellForCell) {
  const std::vector<Placed> placed(std::begin(PLACEMENT_VARIANTS), std::end(PLACEMENT_VARIANTS));
  write_file("T1.mni", fixture_level(placed));
  std::vector<uint8_t> tiles_only;
  for (const bool with_actors : {false, true}) {
    SCOPED_TRACE(with_actors ? "with actors" : "tiles only");
    leveltools::load_graphics(dir());
    leveltools::RenderOptions options;
    options.actors = with_actors;
    const auto source = leveltools::read_level(dir() / "T1.mni");
    const leveltools::Image image = leveltools::render_level(source.level, options);
    ASSERT_EQ(image.width, 128 * 8);
    ASSERT_EQ(image.height, 256 * 8);

    LOADREPAIRGRAPHICS();
    ACTORSON = with_actors ? TRUE : FALSE;
    LEVELPOSITION = XY{};
    DRAWLEVEL();
    int differences = 0;
    for (int y = 0; y < 58 * 8; ++y)
      for (int x = 0; x < 640; ++x)
        if (pixel(x, y + 16) != image.pixels[size_t(y) * image.width + x]) ++differences;
    EXPECT_EQ(differences, 0);
    if (!with_actors)
      tiles_only = image.pixels;
    else
      EXPECT_NE(image.pixels, tiles_only) << "the actors must show in the picture";
  }
}

// Against tiles whose every pixel colour follows from the tile and the position in it: each
// cell shows its tile, cells that name no tile stay black, and the grid covers the first
// pixel row and column of every cell.
TEST_F(LevelToolTest, RenderedCellsShowTheirTilesPixelForPixel) {
  write_file("tiles.mni", solid_tile_file());
  write_file("masktile.mni", masked_tile_file());
  constexpr int width = 64;
  constexpr uint16_t NO_TILE = 16000 + 40 * 1000; // one past the last masked tile
  // Cell (x, y): solid tile x + 3y, a masked tile on row 2, no tile where x + y is a multiple of 7.
  enum Kind { SOLID, MASKED, NONE };
  auto kind = [](int x, int y) { return (x + y) % 7 == 0 ? NONE : y == 2 ? MASKED : SOLID; };
  auto tile = [](int x, int y) { return (x + 3 * y) % 1000; };
  LevelFile level;
  level.header.XLENGTH = width;
  level.header.YLENGTH = level_height(width);
  level.actors.resize(1);
  for (int y = 0; y < level.header.YLENGTH; ++y)
    for (int x = 0; x < width; ++x)
      level.map[y * width + x] = kind(x, y) == NONE ? NO_TILE
                                 : kind(x, y) == MASKED
                                     ? static_cast<uint16_t>(16000 + 40 * tile(x, y))
                                     : static_cast<uint16_t>(8 * tile(x, y));
  auto expected = [&](int px, int py) {
    const int x = px / 8, y = py / 8;
    // The last cell of the 64 x 512 grid has no storage: it reads as solid tile 0.
    if (y * width + x >= MAP_CELLS) return solid_colour(0, px % 8, py % 8);
    switch (kind(x, y)) {
      case NONE:
        return 0;
      case MASKED:
        return masked_colour(tile(x, y), px % 8, py % 8);
      default:
        return solid_colour(tile(x, y), px % 8, py % 8);
    }
  };
  for (const bool grid : {false, true}) {
    SCOPED_TRACE(grid ? "with the grid" : "without the grid");
    leveltools::load_graphics(dir());
    leveltools::RenderOptions options;
    options.grid = grid;
    const leveltools::Image image = leveltools::render_level(level, options);
    ASSERT_EQ(image.width, width * 8);
    ASSERT_EQ(image.height, 512 * 8);
    int differences = 0;
    for (int py = 0; py < image.height; ++py)
      for (int px = 0; px < image.width; ++px) {
        const int want = grid && (px % 8 == 0 || py % 8 == 0) ? 8 : expected(px, py);
        if (image.pixels[size_t(py) * image.width + px] != want && differences++ < 5)
          ADD_FAILURE() << "pixel (" << px << ", " << py << ") is "
                        << int(image.pixels[size_t(py) * image.width + px]) << ", not " << want;
      }
    EXPECT_EQ(differences, 0);
  }
}

// A frame reaching past the right edge is cut off there; nothing of it shows on the left.
TEST_F(LevelToolTest, ActorPastTheRightEdgeIsCutOffNotWrapped) {
  write_file("T1.mni", fixture_level({{133, 127, 100}, {32, 127, 140}}));
  const auto source = leveltools::read_level(dir() / "T1.mni");
  leveltools::load_graphics(dir());
  leveltools::RenderOptions tiles_only;
  tiles_only.actors = false;
  const leveltools::Image without = leveltools::render_level(source.level, tiles_only);
  const leveltools::Image with =
      leveltools::render_level(source.level, leveltools::RenderOptions{});
  int changed_right = 0;
  for (int y = 0; y < with.height; ++y) {
    const size_t row = size_t(y) * with.width;
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ(with.pixels[row + x], without.pixels[row + x]) << x << ", " << y;
    for (int x = with.width - 8; x < with.width; ++x)
      changed_right += with.pixels[row + x] != without.pixels[row + x];
  }
  EXPECT_GT(changed_right, 0) << "the actors must show in the last column";
}

// A level of any width that has cells is drawn whole, even a foreign one of a single column
// or a single row.
TEST_F(LevelToolTest, LevelsOfOneColumnOrOneRowAreDrawnWhole) {
  leveltools::load_graphics(dir());
  for (const uint16_t width : {uint16_t(1), uint16_t(MAP_CELLS)}) {
    SCOPED_TRACE(width);
    LEVELHEADER header;
    header.XLENGTH = width;
    write_file("T1.mni", encode_level_file(header, {{0, 0, 0}}, 0, {}));
    const auto source = leveltools::read_level(dir() / "T1.mni");
    const leveltools::Image image =
        leveltools::render_level(source.level, leveltools::RenderOptions{});
    EXPECT_EQ(image.width, 8 * width);
    EXPECT_EQ(image.height, 8 * level_height(width));
  }
}

TEST_F(LevelToolTest, ActorsAtTheMapEdgesAreDrawnAsFarAsTheyFallOnTheMap) {
  // A wide normal frame anchored in the last column and the hero on the top row.
  write_file("T1.mni", fixture_level({{133, 127, 255}, {0, 0, 0}}));
  EXPECT_EQ(run({"render", path("T1.mni"), "-o", path("edge.png")}), 0);
  EXPECT_TRUE(file_exists("edge.png"));
}

TEST_F(LevelToolTest, CheckReportsEachKindOfProblem) {
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> breakage;
    const char* expected;
  };
  auto set_word = [](std::vector<uint8_t>& bytes, size_t offset, uint16_t value) {
    bytes[offset] = static_cast<uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
  };
  // Actors: hero at (1, 1) is record 1 (offset 6), a star at (2, 2) record 2 (offset 12).
  const Case cases[] = {
      {"width", [&](auto& b) { set_word(b, 2, 100); }, "width 100 is not one of 64, 128, 256, 512"},
      {"short", [](auto& b) { b.resize(b.size() - 10); }, "shorter than"},
      {"long", [](auto& b) { b.push_back(0); }, "longer than"},
      {"odd word count", [&](auto& b) { set_word(b, 4, 7); }, "not a multiple of 3"},
      {"bad cell", [&](auto& b) { set_word(b, 18 + 2 * 5, 12345); },
       "1 map cells hold values that name no tile, the first (5, 0) with 12345"},
      {"bad cells",
       [&](auto& b) {
         set_word(b, 18 + 2 * 300, 7);
         set_word(b, 18 + 2 * 301, 9);
       },
       "2 map cells hold values that name no tile, the first (44, 2) with 7"},
      {"masked past the store", [&](auto& b) { set_word(b, 18 + 2 * 5, 16000 + 40 * 1000); },
       "name no tile"},
      {"outside", [&](auto& b) { set_word(b, 14, 600); }, "is outside the map"},
      {"one column right of the map", [&](auto& b) { set_word(b, 14, 128); },
       "at (128, 2) is outside the map"},
      {"one row below the map", [&](auto& b) { set_word(b, 16, 256); },
       "at (2, 256) is outside the map"},
      {"left of the map", [&](auto& b) { set_word(b, 14, 0xFFFF); },
       "at (-1, 2) is outside the map"},
      {"above the map", [&](auto& b) { set_word(b, 16, 0xFFFF); }, "at (2, -1) is outside the map"},
      {"unknown type", [&](auto& b) { set_word(b, 12, 9); }, "is of an unknown type"},
      {"shared cell",
       [&](auto& b) {
         set_word(b, 14, 1);
         set_word(b, 16, 1);
       },
       "shares cell (1, 1) with actor 1"},
      {"no hero", [&](auto& b) { set_word(b, 6, 32); }, "has 0 heroes instead of one"},
      {"two heroes", [&](auto& b) { set_word(b, 12, 0); }, "has 2 heroes instead of one"},
  };
  std::string out;
  // Actors on the first and last row and column are inside the 128 x 256 map.
  for (const auto& good :
       {std::vector<Placed>{{0, 1, 1}, {32, 2, 2}}, std::vector<Placed>{{0, 0, 0}, {32, 127, 255}},
        std::vector<Placed>{{0, 5, 0}, {32, 0, 7}}}) {
    write_file("good.mni", fixture_level(good));
    EXPECT_EQ(run({"check", path("good.mni")}, &out), 0) << out;
    EXPECT_EQ(out, path("good.mni") + ": sound\n");
    EXPECT_EQ(run({"check", path("good.mni"), "--quiet"}, &out), 0) << out;
    EXPECT_EQ(out, "");
  }
  for (const uint16_t width : {64, 128, 256, 512}) { // each width the game knows is sound
    std::vector<uint8_t> bytes = fixture_level({{0, 1, 1}});
    set_word(bytes, 2, width);
    write_file("good.mni", bytes);
    EXPECT_EQ(run({"check", path("good.mni")}, &out), 0) << width << ": " << out;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = fixture_level({{0, 1, 1}, {32, 2, 2}});
    c.breakage(bytes);
    write_file("broken.mni", bytes);
    EXPECT_EQ(run({"check", path("broken.mni")}, &out), 1);
    EXPECT_NE(out.find(c.expected), std::string::npos) << out;
  }
  // Cells far apart are never one: the star far left of or above the map shares no cell with
  // the hero at (1, 1).
  const struct {
    uint16_t x, y;
    const char* outside;
  } far[] = {{0x8001, 1, "at (-32767, 1) is outside the map"},
             {0, 0x8001, "at (0, -32767) is outside the map"}};
  for (const auto& f : far) {
    SCOPED_TRACE(f.outside);
    std::vector<uint8_t> bytes = fixture_level({{0, 1, 1}, {32, 2, 2}});
    set_word(bytes, 14, f.x);
    set_word(bytes, 16, f.y);
    write_file("far.mni", bytes);
    EXPECT_EQ(run({"check", path("far.mni")}, &out), 1);
    EXPECT_NE(out.find(f.outside), std::string::npos) << out;
    EXPECT_EQ(out.find("shares cell"), std::string::npos) << out;
  }
}

// Type 22 is called "UNKNOWN" by the table itself: it keeps that name and, having a row, is
// no unknown type.
// Thousands of problems (every actor outside the map) would bury the rest: the text shows the
// first 20 of a file and how many more; --json keeps them all.
TEST_F(LevelToolTest, CheckShowsAtMostTwentyProblemsPerFile) {
  std::vector<Placed> placed = {{0, 1, 1}};
  for (int16_t i = 0; i < 30; ++i) placed.push_back({32, int16_t(200 + i), 1});
  write_file("T1.mni", fixture_level(placed));
  std::string out;
  EXPECT_EQ(run({"check", path("T1.mni")}, &out), 1);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 21) << out;
  EXPECT_NE(out.find(path("T1.mni") + ": actor 21 (type 32) at (219, 1) is outside the map\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("actor 22 (type 32)"), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.rfind('\n', out.size() - 2) + 1),
            path("T1.mni") + ": ... and 10 more\n");
  EXPECT_EQ(run({"check", path("T1.mni"), "--json"}, &out), 1);
  EXPECT_NE(out.find("actor 31 (type 32) at (229, 1) is outside the map"), std::string::npos)
      << out;
}

TEST_F(LevelToolTest, InfoNamesFilesPerEpisodeAndCountsTypes) {
  write_file("T1.mni", fixture_level({{0, 1, 1}, {32, 2, 2}, {32, 3, 2}, {9, 4, 2}, {22, 5, 2}}));
  std::string out;
  ASSERT_EQ(run({"info", path("T1.mni")}, &out), 0);
  EXPECT_NE(out.find("width: 128\nheight: 256\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  32 x2  star\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  22 x1  UNKNOWN\n"), std::string::npos) << out;
  EXPECT_NE(out.find("types without a row in the actor table: 9\n"), std::string::npos) << out;
  ASSERT_EQ(run({"info", path("T1.mni"), "--json"}, &out), 0);
  EXPECT_NE(out.find("\"actors\": 5"), std::string::npos) << out;
  EXPECT_NE(out.find("\"unknown_types\": [9]"), std::string::npos) << out;
  EXPECT_NE(out.find("\"file_size\": 65570, \"implied_size\": 65570"), std::string::npos) << out;
}

// Background and music name their files in each of the three episodes, a code with no
// entry in one episode too.
TEST_F(LevelToolTest, InfoListsBackgroundAndMusicOfAllThreeEpisodes) {
  std::vector<uint8_t> bytes = fixture_level({{0, 1, 1}});
  bytes[0] = 0xC1; // background: bdpipe in episodes 2 and 3 only
  bytes[1] = 0x00; // music: mcaves in episodes 1 and 2, and two empty entries of episode 2
  write_file("T1.mni", bytes);
  std::string out;
  ASSERT_EQ(run({"info", path("T1.mni")}, &out), 0);
  EXPECT_NE(out.find("background: 193\n"
                     "  episode 1: none\n"
                     "  episode 2: bdpipe.mni\n"
                     "  episode 3: bdpipe.mni\n"
                     "music: 0\n"
                     "  episode 1: mcaves.mni\n"
                     "  episode 2: mcaves.mni\n"
                     "  episode 3: none\n"
                     "actors: 1\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("types without a row in the actor table: none\nfile size: 65546 (the header "
                     "implies 65546)\n"),
            std::string::npos)
      << out;
  ASSERT_EQ(run({"info", path("T1.mni"), "--json"}, &out), 0);
  EXPECT_NE(out.find("\"music\": {\"code\": 0, \"files\": {\"1\": [\"mcaves.mni\"], "
                     "\"2\": [\"mcaves.mni\", \"\", \"\"], \"3\": [\"\"]}}"),
            std::string::npos)
      << out;
  bytes[1] = 0x88; // mteck4 in every episode
  write_file("T1.mni", bytes);
  ASSERT_EQ(run({"info", path("T1.mni"), "--json"}, &out), 0);
  EXPECT_NE(
      out.find("\"background\": {\"code\": 193, \"files\": {\"1\": [], \"2\": [\"bdpipe.mni\"], "
               "\"3\": [\"bdpipe.mni\"]}}, \"music\": {\"code\": 136, \"files\": {\"1\": "
               "[\"mteck4.mni\"], "
               "\"2\": [\"mteck4.mni\"], \"3\": [\"mteck4.mni\"]}}"),
      std::string::npos)
      << out;
}

TEST_F(LevelToolTest, BadInputGivesOneClearLineAndAnErrorStatus) {
  write_file("T1.mni", fixture_level({{0, 1, 1}}));
  std::filesystem::create_directories(dir() / "empty");
  write_file("empty.mni", {});
  struct Case {
    std::vector<std::string> args;
    const char* expected;
  };
  const Case cases[] = {
      {{}, "no command given"},
      {{"paint", path("T1.mni")}, "unknown command 'paint'"},
      {{"check"}, "no level file given"},
      {{"check", path("missing.mni")}, "cannot read"},
      {{"info", path("T1.mni"), "--grid"}, "unknown option '--grid'"},
      {{"info", "-x", path("T1.mni")}, "unknown option '-x' for info"},
      {{"check", path("T1.mni"), "--dir", path("empty")}, "unknown option '--dir' for check"},
      {{"info", path("T1.mni"), "-o", path("x.txt")}, "unknown option '-o' for info"},
      {{"render", path("T1.mni")}, "render needs -o OUT.png"},
      {{"render", path("T1.mni"), "-o"}, "-o needs a value"},
      {{"render", path("T1.mni"), "-o", path("x.png"), "--dir", path("empty")},
       "missing graphics file"},
      {{"render", path("empty.mni"), "-o", path("x.png")}, "the level has no cells"},
      // The command table knows the options of every command, with Tiled maps or without.
      {{"export-tmx", path("T1.mni"), "-o", path("x.tmx"), "--grid"},
       "unknown option '--grid' for export-tmx"},
#ifdef TAVIX_TILED_MAPS
      {{"export-tmx", path("T1.mni")}, "export-tmx needs -o OUT.tmx"},
      {{"import-tmx", "-o", path("x.mni")}, "no map file given"},
      {{"import-tmx", path("a.tmx"), path("b.tmx"), "-o", path("x.mni")},
       "more than one map file given"},
      {{"import-tmx", path("x.tmx")}, "import-tmx needs -o LEVEL.mni"},
      {{"import-tmx", path("missing.tmx"), "-o", path("x.mni")}, "cannot read"},
      {{"export-tmx", path("T1.mni"), "-o", path("x.tmx"), "--dir", path("empty")},
       "missing graphics file"},
      {{"export-tmx", path("T1.mni"), "-o", path("x.tmx"), "--format", "json"},
       "--format json contradicts the output's ending .tmx"},
      {{"export-tmx", path("T1.mni"), "-o", path("x.TMJ"), "--format", "tmx"},
       "--format tmx contradicts the output's ending .TMJ"},
      // Outputs named like what the export writes beside them, in any case.
      {{"export-tmx", path("T1.mni"), "-o", path("tiles.tsx")},
       "the export writes its own tiles.tsx there"},
      {{"export-tmx", path("T1.mni"), "-o", path("TILES.PNG"), "--format", "tmx"},
       "the export writes its own tiles.png there"},
      {{"export-tmx", path("T1.mni"), "-o", path("masktile.png"), "--format", "tmx"},
       "its own masktile.png there"},
      {{"export-tmx", path("T1.mni"), "-o", path("actors.tsx")},
       "the export writes its own actors.tsx there"},
#else
      {{"export-tmx", path("T1.mni"), "-o", path("x.tmx")}, "this build has no Tiled maps"},
      {{"import-tmx", path("x.tmx"), "-o", path("x.mni")}, "this build has no Tiled maps"},
#endif
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(run(c.args, nullptr, &err), 2);
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
  }
  EXPECT_FALSE(file_exists("empty/tiles.mni")) << "a missing graphics file must not be created";
  EXPECT_FALSE(file_exists("tiles.png")) << "nothing written for a refused output";
}

#ifdef TAVIX_TILED_MAPS
// The episode commands take one folder or world and an episode of the three there are: any
// other number, or a part left out, is refused on the first line before anything is read or
// written; usage follows when the command line itself has the wrong shape.
TEST_F(LevelToolTest, EpisodeCommandsRefuseWhatIsNoEpisodeAndWhatIsMissing) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
    bool usage;
  };
  const std::string out = path("tiled");
  const std::string world = path("levels.world");
  std::vector<Case> cases = {
      {{"export-episode", "--episode", "1", "-o", out}, "no level directory given", true},
      {{"export-episode", path("a"), path("b"), "--episode", "1", "-o", out},
       "more than one directory given",
       true},
      {{"export-episode", dir().string(), "-o", out}, "export-episode needs --episode N", false},
      {{"export-episode", dir().string(), "--episode", "1"}, "export-episode needs -o OUT/", false},
      {{"import-episode", "-o", out}, "no world file given", true},
      {{"import-episode", world, world, "-o", out}, "more than one world given", true},
      {{"import-episode", world, "--episode", "2"}, "import-episode needs -o DIR", false},
  };
  for (const char* episode : {"0", "4", "9", "12", "21", "1x", "a", "-1", " 1", ""}) {
    const std::string refusal = "--episode needs 1, 2 or 3, not '" + std::string(episode) + "'";
    cases.push_back(
        {{"export-episode", dir().string(), "--episode", episode, "-o", out}, refusal, false});
    cases.push_back({{"import-episode", world, "--episode", episode, "-o", out}, refusal, false});
  }
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(run(c.args, nullptr, &err), 2) << c.expected;
    EXPECT_EQ(err.substr(0, err.find('\n') + 1), "tavix-level: " + c.expected + "\n") << err;
    EXPECT_EQ(err.find("usage:") != std::string::npos, c.usage) << err;
    EXPECT_FALSE(file_exists("tiled")) << c.expected;
  }
}
#endif

// The program itself, as a user starts it from another folder: the options reach the picture.
TEST_F(LevelToolTest, ProgramRendersWithItsOptionsFromAnyFolder) {
  write_file("T1.mni", fixture_level({{32, 10, 12}}));
  const std::string program = std::string(TAVIX_BINARY_DIR) + "/tools/leveltool/tavix-level";
  const std::string level = path("T1.mni");
  const struct {
    const char* options;
    const char* picture;
  } renders[] = {{"", "plain.png"}, {"--no-actors", "no-actors.png"}, {"--grid", "grid.png"}};
  for (const auto& r : renders) {
    const std::string command = "cd / && " + program + " render " + level + " -o " +
                                path(r.picture) + " " + r.options + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }
  const std::vector<uint8_t> plain = read_file("plain.png");
  ASSERT_FALSE(plain.empty());
  EXPECT_NE(read_file("no-actors.png"), plain);
  EXPECT_NE(read_file("grid.png"), plain);
  EXPECT_NE(read_file("grid.png"), read_file("no-actors.png"));
  // The program sets up the editor's tables itself: info names the music's files.
  const std::string info =
      "cd / && " + program + " info " + level + " >" + path("info.txt") + " 2>&1";
  EXPECT_EQ(std::system(info.c_str()), 0) << info;
  const std::vector<uint8_t> bytes = read_file("info.txt");
  std::string text(bytes.begin(), bytes.end());
  text.erase(std::remove(text.begin(), text.end(), '\r'),
             text.end()); // a Windows console's line ends
  EXPECT_NE(text.find("music: 0\n  episode 1: mcaves.mni\n"), std::string::npos) << text;
  EXPECT_EQ(std::system(("cd / && " + program + " --help >/dev/null 2>&1").c_str()), 0);
  EXPECT_NE(std::system(("cd / && " + program + " render " + level + " >/dev/null 2>&1").c_str()),
            0);
}

// A level named without a folder, from inside its own: the graphics are the ones beside it,
// in whatever letter case the folder holds them (here as copied from the game's disks).
TEST_F(LevelToolTest, ALevelNamedAloneIsDrawnWithTheGraphicsBesideIt) {
  install_upper_case_sample_data("UPPER");
  ASSERT_EQ(run({"render", path("UPPER/A1.MNI"), "-o", path("named.png")}), 0);
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(dir() / "UPPER");
  std::string err;
  const int status = run({"render", "A1.MNI", "-o", "alone.png"}, nullptr, &err);
  std::filesystem::current_path(was);
  EXPECT_EQ(status, 0) << err;
  EXPECT_EQ(read_file("UPPER/alone.png"), read_file("named.png"));
}

TEST_F(LevelToolTest, UsageFollowsOnlyACommandLineOfTheWrongShape) {
  const std::vector<std::vector<std::string>> wrong_shape = {
      {},
      {"paint", path("T1.mni")},
      {"check"},
      {"types", "extra"},
      {"diff", path("A.mni")},
      {"replace", path("A.mni"), "-o", path("B.mni")},
      {"render", path("A1.mni"), path("B1.mni"), "-o", path("x.png")},
      {"replace", "--tile", "1=2", "-o", path("B.mni")},
      {"replace", path("A1.mni"), path("B1.mni"), "--tile", "1=2", "-o", path("B.mni")}};
  for (const auto& args : wrong_shape) {
    std::string err;
    EXPECT_EQ(run(args, nullptr, &err), 2);
    EXPECT_NE(err.find("usage:"), std::string::npos) << err;
  }
  // Asked for, the usage goes to the standard output and the status is 0.
  for (const char* help : {"--help", "-h"}) {
    std::string out, err;
    EXPECT_EQ(run({help}, &out, &err), 0) << help;
    EXPECT_EQ(out.rfind("usage: tavix-level render", 0), 0u) << out;
    EXPECT_NE(out.find("tavix-level import-episode WORLD [--episode N] -o DIR\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("tavix-level merge BASE.mni OURS.mni THEIRS.mni [-o OUT.mni]\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(err, "") << help;
  }
  {
    std::string err;
    EXPECT_EQ(run({"--help", "check"}, nullptr, &err), 2);
    EXPECT_NE(err.find("unknown command '--help'"), std::string::npos) << err;
  }
  // A failure that merely names a path with a telling word in it is no usage mistake.
  std::string err;
  EXPECT_EQ(run({"check", path("given/unknown command.mni")}, nullptr, &err), 2);
  EXPECT_NE(err.find("cannot read"), std::string::npos) << err;
  EXPECT_EQ(err.find("usage:"), std::string::npos) << err;
}

// --help is the command table's: one line per command, naming every option it takes and no
// other, and each command there takes the options it names and refuses the rest.
TEST_F(LevelToolTest, HelpNamesEveryCommandWithTheOptionsItTakes) {
  std::string help;
  ASSERT_EQ(run({"--help"}, &help, nullptr), 0);
  for (const leveltools::CommandSpec& command : leveltools::level_tool_commands()) {
    SCOPED_TRACE(command.name);
    const std::string start =
        std::string("tavix-level ") + command.name + (*command.usage ? " " : "");
    const size_t at = help.find(start + command.usage + "\n");
    ASSERT_NE(at, std::string::npos) << help;
    std::vector<std::string> named; // the options of the help line, as written
    const std::string line = command.usage;
    for (size_t word = 0; (word = line.find_first_of("-", word)) != std::string::npos;) {
      const size_t end = line.find_first_of(" ]|", word);
      named.push_back(line.substr(word, end - word));
      word = end == std::string::npos ? line.size() : end;
    }
    std::vector<std::string> taken;
    for (const leveltools::OptionSpec& option : command.options) {
      taken.push_back(option.name);
      if (option.value) {
        EXPECT_NE(line.find(std::string(option.name) + " " + option.value), std::string::npos)
            << option.name;
      }
    }
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(named, taken) << line;
    std::string err;
    EXPECT_EQ(run({command.name, "--no-such-option"}, nullptr, &err), 2);
    EXPECT_NE(err.find(std::string("unknown option '--no-such-option' for ") + command.name),
              std::string::npos)
        << err;
  }
}

} // namespace
} // namespace tavix::test_support
