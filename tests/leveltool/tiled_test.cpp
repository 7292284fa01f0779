// Exported maps checked with Tiled itself: tmxrasterizer draws them as the level tool renders
// the level, and whatever form Tiled re-saves them in imports byte for byte.
#include <cstdlib>
#include <cstring>
#include <map>

#include <nlohmann/json.hpp>

#include "support/layer_encoding.h"
#include "leveltool/level_graphics.h"
#include "leveltool/level_render.h"
#include "leveltool/level_source.h"
#include "leveltool/tiled_project.h"
#include "model/startup.h"
#include "platform/screen.h"
#include "tmx_fixture.h"
#include "tmxformat/tmx_reader.h"

namespace tavix::test_support {
namespace {

// The shell that std::system starts looks the program up with its own `command -v`, and exit
// status 0 means it was found. The output is thrown away, since only the status counts.
bool on_path(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// Adds the external programs to TmxTest: a test writes a level, exports it in-process, lets Tiled
// or tmxrasterizer work on the files in the test directory, and compares what comes back. The
// helpers reuse fixed file names (tool.log, back.mni, raster.png, raster.rgb), so a result has to
// be read before the next call replaces it.
class TiledTest : public TmxTest {
protected:
  void SetUp() override {
    if (!on_path("tiled") || !on_path("tmxrasterizer") || !on_path("convert"))
      GTEST_SKIP() << "Tiled, tmxrasterizer or ImageMagick is not installed "
                      "(scripts/install-deps.sh installs them)";
    // The base set-up comes after the check, so a machine without the programs skips the test
    // before any sample data is installed.
    TmxTest::SetUp();
    // Tiled without a display, its settings and runtime files kept inside the test directory.
    std::filesystem::create_directories(dir() / "runtime");
    // Qt expects the runtime directory to be open to its owner alone, and a directory made under a
    // usual umask would be readable by others.
    std::filesystem::permissions(dir() / "runtime", std::filesystem::perms::owner_all);
    // These variables reach Tiled through the environment that the shells of std::system inherit.
    // They stay set in the test process, and the next test's set-up overwrites the directories
    // with its own.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_RUNTIME_DIR", (dir() / "runtime").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir() / "config").c_str(), 1);
  }

  // Runs a command in the test directory; its output goes to a log shown on failure.
  void shell(const std::string& command) {
    // The `cd` happens in the child shell, so relative names in a command mean files of the test
    // directory while the test process stays where it is. The quotes keep a directory name with
    // blanks in one piece.
    const std::string line = "cd '" + dir().string() + "' && " + command + " > tool.log 2>&1";
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line. The
    // log is read only when the status is not 0.
    ASSERT_EQ(std::system(line.c_str()), 0) << command << "\n" << read_text("tool.log");
  }

  void export_level(const std::string& level, const std::string& map) {
    std::string err;
    ASSERT_EQ(run({"export-tmx", path(level), "-o", path(map)}, &err), 0) << err;
  }

  // Fails with EXPECT because ASSERT cannot be used in a function that returns a value. After a
  // refused import back.mni may still hold the result of the import before, so the status check is
  // what reports the refusal.
  std::vector<uint8_t> import(const std::string& map) {
    std::string err;
    EXPECT_EQ(run({"import-tmx", path(map), "-o", path("back.mni")}, &err), 0)
        << map << ": " << err;
    return read_file("back.mni");
  }

  // tmxrasterizer's picture as RGB, its transparent parts over black as in the editor's view.
  std::vector<uint8_t> rasterized(const std::string& map, bool actors) {
    // The layer is hidden by its name, so this depends on the export calling its object group
    // "actors".
    shell(std::string("tmxrasterizer ") + (actors ? "" : "--hide-layer actors ") + map +
          " raster.png");
    // Flattening onto black and dropping the alpha channel leaves three bytes per pixel without a
    // header, which is the layout expect_same_picture indexes.
    shell("convert raster.png -background black -alpha remove -alpha off rgb:raster.rgb");
    return read_file("raster.rgb");
  }

  // The level tool's picture of the same level.
  leveltools::Image rendered(const std::string& level, bool actors) {
    // Loads the graphics from the test directory for each picture, so that a masktile.mni the test
    // has written itself is the one drawn.
    leveltools::load_graphics(dir());
    leveltools::RenderOptions options;
    options.actors = actors;
    return leveltools::render_level(leveltools::read_level(dir() / level).level, options);
  }

  void expect_same_picture(const std::string& level, const std::string& map, bool actors) {
    const leveltools::Image expected = rendered(level, actors);
    const auto actual = rasterized(map, actors);
    // The tool's picture holds one palette index per pixel and the raster three colour bytes,
    // hence the factor 3. The assertion also keeps the index 3 * pixel + 2 below inside the
    // raster.
    ASSERT_EQ(actual.size(), expected.pixels.size() * 3) << "picture size";
    for (size_t pixel = 0; pixel < expected.pixels.size(); ++pixel) {
      // A palette entry holds red, green and blue from bit 16 down, and the casts to uint8_t cut
      // off what lies above: 0xAA5500 is compared as AA, 55, 00.
      const uint32_t colour = platform::DEFAULT_PALETTE[expected.pixels[pixel]];
      const uint8_t* rgb = &actual[3 * pixel];
      if (rgb[0] == uint8_t(colour >> 16) && rgb[1] == uint8_t(colour >> 8) &&
          rgb[2] == uint8_t(colour))
        continue;
      // Stops at the first difference, since one shifted tile would otherwise report thousands.
      // The index becomes a place by the width: pixel 1030 of a picture 512 pixels wide is (6, 2).
      ADD_FAILURE() << "first difference at pixel (" << pixel % size_t(expected.width) << ", "
                    << pixel / size_t(expected.width) << ")";
      return;
    }
  }
};

TEST_F(TiledTest, TheTileLayerDrawsAsTheLevelToolRendersItAtEveryWidth) {
  // Row 0 of every masked tile with each pair of mask bit and colour: a kept background
  // under black and under white, a black and a white pixel drawn.
  auto masks = read_file("masktile.mni");
  // Here `tile` is a byte offset that steps by 40, the size of a masked tile: eight rows of a mask
  // byte and four plane bytes. The condition leaves an incomplete tile at the end of the file
  // untouched.
  for (size_t tile = 0; tile + 40 <= masks.size(); tile += 40) {
    // Read from the left, 0xCC gives the mask bits 1, 1, 0, 0 and 0xAA the colour bits 1, 0, 1, 0,
    // so four neighbouring pixels cover the four pairs. With the same byte in each plane a pixel
    // is either colour 15 or colour 0.
    masks[tile] = 0xCC;
    for (int plane = 1; plane <= 4; ++plane) masks[tile + plane] = 0xAA;
  }
  write_file("masktile.mni", masks);
  // The same cell words are laid out anew for each width, as width times height stays 32768: 128
  // columns have 256 rows, 512 columns have 64. Actors are left out of the picture, so a
  // difference lies in the tiles.
  for (const uint16_t width : {64, 128, 256, 512}) {
    SCOPED_TRACE("width " + std::to_string(width));
    write_file("L.mni", level_bytes(width, {{0, 4, 12}}, varied_cells(true)));
    export_level("L.mni", "L.tmx");
    expect_same_picture("L.mni", "L.tmx", false);
  }
}

TEST_F(TiledTest, TheSampleLevelsWithTheirActorsDrawAsTheLevelToolRendersThem) {
  int levels = 0;
  // The export writes new files into the directory being walked, and whether the iterator meets
  // them is unspecified. It does not matter, because none of them passes the name test below.
  for (const auto& entry : std::filesystem::directory_iterator(dir())) {
    const std::string name = entry.path().filename().string();
    // Takes names such as A1.mni, C7.mni and bonus2.mni and passes over masktile.mni. The length
    // test comes first, as it keeps both the substr start and name[1] within the name.
    const bool level =
        name.size() > 4 && name.substr(name.size() - 4) == ".mni" &&
        ((name[0] >= 'A' && name[0] <= 'C' && std::isdigit(static_cast<unsigned char>(name[1]))) ||
         name.rfind("bonus", 0) == 0);
    if (!level) continue;
    SCOPED_TRACE(name);
    // Counted so that a directory without a matching name fails the test instead of passing with
    // nothing compared.
    ++levels;
    export_level(name, "S.tmx");
    expect_same_picture(name, "S.tmx", true);
  }
  EXPECT_GT(levels, 0) << "the sample data holds levels";
}

TEST_F(TiledTest, EveryFormTiledSavesTheMapInImportsByteIdentical) {
  // The level holds what a re-save could lose: odd cell words, which travel in a map property, and
  // types 300 and 60 on one cell, whose order in the list is part of the bytes.
  const auto bytes = level_bytes(
      256, {{0, 4, 12}, {32, 10, 12}, {38, 16, 5}, {81, 30, 6}, {300, 20, 20}, {60, 20, 20}},
      varied_cells(true), 9, 40);
  write_file("L.mni", bytes);
  export_level("L.mni", "L.tmx");

  // The same map with its layer data in each of Tiled's other encodings, which Tiled keeps.
  const std::string text = read_text("L.tmx");
  // Only the layer's gids are wanted here, so each tileset reference is answered with an empty
  // tileset instead of its file.
  const tmx::Map map =
      tmx::read_map(text, [](const std::string&) { return std::string("<tileset/>"); });
  const auto raw = little_endian(map.tile_layers[0].gids);
  struct Encoding {
    const char* name;
    std::string data;
  };
  // The second argument selects zlib's wrapper: 15 gives a zlib stream, and 31, which is 15 + 16,
  // a gzip one.
  const Encoding encodings[] = {
      {"base64", "<data encoding=\"base64\">" + base64_encode(raw)},
      {"zlib",
       "<data encoding=\"base64\" compression=\"zlib\">" + base64_encode(deflate_bytes(raw, 15))},
      {"gzip",
       "<data encoding=\"base64\" compression=\"gzip\">" + base64_encode(deflate_bytes(raw, 31))},
  };
  for (const Encoding& encoding : encodings) {
    std::string encoded = text;
    // The end found is the start of the closing tag, which therefore stays; that is why the
    // replacement texts open a data element without closing it.
    const size_t start = encoded.find("<data encoding=\"csv\">"), end = encoded.find("</data>");
    write_text(std::string(encoding.name) + ".tmx",
               encoded.replace(start, end - start, encoding.data));
  }

  // Tileset sources are relative to the map's own file, so a map saved one folder down needs other
  // paths than L.tmx has.
  std::filesystem::create_directories(dir() / "saved");
  struct Form {
    const char* name;
    const char* command; // Tiled's own conversion, into saved/
    const char* data;    // what the saved layer data must look like
  };
  // The plain base64 entry looks for the closing bracket right after the encoding, which a
  // compression attribute would push away.
  const Form forms[] = {
      {"re-saved elsewhere", "tiled --export-map tmx L.tmx saved/L.tmx", "encoding=\"csv\""},
      {"tilesets embedded", "tiled --embed-tilesets --export-map tmx L.tmx saved/L.tmx",
       "encoding=\"csv\""},
      {"JSON and back",
       "tiled --export-map json L.tmx saved/L.tmj && tiled --export-map tmx saved/L.tmj "
       "saved/L.tmx",
       "encoding=\"csv\""},
      {"base64", "tiled --export-map tmx base64.tmx saved/L.tmx", "encoding=\"base64\">"},
      {"base64 + zlib", "tiled --export-map tmx zlib.tmx saved/L.tmx", "compression=\"zlib\""},
      {"base64 + gzip", "tiled --export-map tmx gzip.tmx saved/L.tmx", "compression=\"gzip\""},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    shell(form.command);
    // Checked before the import, because a map that Tiled had turned back into CSV would import
    // just as well and leave the encoding untested.
    EXPECT_NE(read_text("saved/L.tmx").find(form.data), std::string::npos)
        << "Tiled saved another form";
    EXPECT_EQ(import("saved/L.tmx"), bytes);
  }
  EXPECT_NE(read_text("saved/L.tmx").find("tiledversion"), std::string::npos)
      << "the map was written by Tiled";

  // Tiled's JSON maps in each layer form it keeps, read as they are.
  const Form json_forms[] = {
      {"JSON, gids as a list", "tiled --export-map json L.tmx saved/L.tmj", "\"data\":["},
      {"JSON, base64", "tiled --export-map json base64.tmx saved/L.tmj", "\"encoding\":\"base64\""},
      {"JSON, base64 + zlib", "tiled --export-map json zlib.tmx saved/L.tmj",
       "\"compression\":\"zlib\""},
      {"JSON, base64 + gzip", "tiled --export-map json gzip.tmx saved/L.tmj",
       "\"compression\":\"gzip\""},
  };
  for (const Form& form : json_forms) {
    SCOPED_TRACE(form.name);
    shell(form.command);
    EXPECT_NE(read_text("saved/L.tmj").find(form.data), std::string::npos)
        << "Tiled saved another form";
    EXPECT_EQ(import("saved/L.tmj"), bytes);
  }
}

// Both forms the tool writes, re-saved by Tiled in both forms, at every width: the bytes come
// back, and Tiled keeps the actors' names and object types.
TEST_F(TiledTest, MapsWrittenInEitherFormAndReSavedByTiledImportByteIdentical) {
  for (const uint16_t width : {64, 128, 256, 512}) {
    const int16_t bottom = int16_t(level_height(width) - 1);
    // Type 295 shares its name with type 32 and is told apart by its number, 32767 is the largest
    // type a level holds, and the last row is a different one at each width, 511 for 64 columns
    // and 63 for 512.
    const auto bytes = level_bytes(
        width, {{0, 4, 12}, {32, 10, 12}, {295, 11, 12}, {300, 20, 20}, {32767, 0, bottom}},
        varied_cells(true), 75, 64);
    write_file("L.mni", bytes);
    for (const char* written : {"L.tmx", "L.tmj"}) {
      export_level("L.mni", written);
      for (const char* saved : {"saved.tmx", "saved.tmj"}) {
        SCOPED_TRACE("width " + std::to_string(width) + ", " + written + " re-saved as " + saved);
        shell(std::string("tiled --export-map ") + (saved[6] == 'j' ? "json " : "tmx ") + written +
              " " + saved);
        EXPECT_EQ(import(saved), bytes);
        const std::string text = read_text(saved);
        EXPECT_NE(text.find(saved[6] == 'j' ? "\"name\":\"star\"" : "name=\"star\" type=\"star\""),
                  std::string::npos);
        EXPECT_NE(text.find("star #295"), std::string::npos);
      }
    }
  }
}

TEST_F(TiledTest, TheJsonExportDrawsAsTheTmxExport) {
  write_file("L.mni",
             level_bytes(128, {{0, 4, 12}, {32, 10, 12}, {38, 16, 5}}, varied_cells(true)));
  export_level("L.mni", "L.tmx");
  export_level("L.mni", "L.tmj");
  // Each call returns its own bytes, so the second picture overwriting raster.rgb does not touch
  // the first.
  EXPECT_EQ(rasterized("L.tmj", true), rasterized("L.tmx", true));
}

// A whole episode: exported once, re-saved map by map by Tiled, imported; then one map edited.
TEST_F(TiledTest, AnEpisodeComesBackByteIdenticalAndAnEditedMapWritesItsLevelAlone) {
  const std::vector<std::string> levels = {"A1.mni", "A2.mni", "bonus2.mni"};
  std::map<std::string, std::vector<uint8_t>> originals;
  std::filesystem::create_directories(dir() / "episode");
  for (size_t i = 0; i < levels.size(); ++i) {
    // The widths are 64, 128 and 256, and only A2 gets the odd cell words, so the level edited
    // further down is one with kept values.
    originals[levels[i]] = level_bytes(uint16_t(64 << i), {{0, 4, 12}, {32, int16_t(10 + i), 12}},
                                       varied_cells(i == 1));
    write_file("episode/" + levels[i], originals[levels[i]]);
  }
  std::string out, err;
  // The episode folder holds levels alone; --dir points to the test directory, where the sample
  // graphics are.
  ASSERT_EQ(run({"export-episode", path("episode"), "--episode", "1", "-o", path("tiled"), "--dir",
                 path(".")},
                &err),
            0)
      << err;
  const auto world = nlohmann::json::parse(read_text("tiled/episode-1.world"));
  ASSERT_EQ(world["maps"].size(), levels.size());
  EXPECT_EQ(world["maps"][0]["fileName"], "A1.tmx");
  EXPECT_EQ(world["maps"][2]["fileName"], "bonus2.tmx");
  EXPECT_GT(world["maps"][1]["x"].get<int>(), world["maps"][0]["width"].get<int>())
      << "side by side, apart";
  EXPECT_TRUE(file_exists("tiled/levels.tiled-project"));
  for (const char* map : {"A1.tmx", "A2.tmx", "bonus2.tmx"})
    shell(std::string("tiled --export-map tmx tiled/") + map + " tiled/" + map);
  ASSERT_EQ(run({"import-episode", path("tiled/episode-1.world"), "-o", path("episode")}, &err), 0)
      << err;
  for (const auto& [name, bytes] : originals)
    EXPECT_EQ(read_file("episode/" + name), bytes) << name;

  // tmxrasterizer draws the whole world, every map at its place.
  shell("tmxrasterizer tiled/episode-1.world world.png");

  // Tiled's own edit of one map: a cell painted.
  std::string a2 = read_text("tiled/A2.tmx");
  // The offset of the first gid, just after the line break that follows the opening tag. The
  // number runs up to the first comma.
  const size_t data =
      a2.find("<data encoding=\"csv\">\n") + std::strlen("<data encoding=\"csv\">\n");
  // A2's first word is 9, which the grid shows as solid tile 1, gid 2. Gid 1 no longer fits that
  // kept value, so the painted tile has to win over it.
  a2.replace(data, a2.find(',', data) - data, "1");
  write_text("tiled/A2.tmx", a2);
  // Taken after the first import, so it shows whether the second one touches a level that has not
  // changed.
  const auto untouched = std::filesystem::last_write_time(dir() / "episode/A1.mni");
  std::string report, errors;
  ASSERT_EQ(run_level_tool({"import-episode", path("tiled/episode-1.world"), "-o", path("episode")},
                           &report, &errors),
            0)
      << errors;
  EXPECT_EQ(report, "wrote A2.mni\n2 levels unchanged\n");
  auto expected = originals["A2.mni"];
  // The map words follow the 6 header bytes and the actor list, whose length in words is the
  // little-endian word at byte 4. Two actors are 6 words, so the first cell is at 6 + 12 = 18.
  const size_t actors = 6 + 2 * size_t(expected[4] | expected[5] << 8);
  expected[actors] = 0;
  expected[actors + 1] = 0;
  EXPECT_EQ(read_file("episode/A2.mni"), expected)
      << "the painted cell, solid tile 0, and nothing else";
  EXPECT_EQ(std::filesystem::last_write_time(dir() / "episode/A1.mni"), untouched)
      << "an unchanged level is left alone";
}

// All three episodes exported into one folder share one project; Tiled re-saves each map with
// its drop-down texts, which import as the codes; an object's Type edited and re-saved by
// Tiled comes back as that actor.
TEST_F(TiledTest, TheEpisodesShareOneProjectAndTheirMapsComeBackFromTiled) {
  initialise_globals();
  const std::vector<std::string> levels = {"A1.mni", "B1.mni", "C1.mni"};
  std::map<std::string, std::vector<uint8_t>> originals;
  std::filesystem::create_directories(dir() / "levels");
  for (size_t i = 0; i < levels.size(); ++i) {
    // Both codes are entries of the level's own episode, the highest for the background and the
    // lowest for the music, so the maps carry drop-down texts and not bare numbers.
    const uint8_t background = leveltools::background_entries(int(i) + 1).back().code;
    const uint8_t music = leveltools::music_entries(int(i) + 1).front().code;
    originals[levels[i]] =
        level_bytes(64, {{0, 4, 12}, {32, 10, 12}}, varied_cells(false), background, music);
    write_file("levels/" + levels[i], originals[levels[i]]);
  }
  std::string err;
  std::vector<uint8_t> project;
  for (const char* episode : {"1", "2", "3"}) {
    ASSERT_EQ(run({"export-episode", path("levels"), "--episode", episode, "-o", path("tiled"),
                   "--dir", path(".")},
                  &err),
              0)
        << err;
    // The first episode's project is kept as the measure; the later exports have to leave the same
    // bytes, whichever episode they are for.
    if (project.empty()) project = read_file("tiled/levels.tiled-project");
    EXPECT_EQ(read_file("tiled/levels.tiled-project"), project) << "episode " << episode;
  }
  size_t projects = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir() / "tiled"))
    if (entry.path().extension() == ".tiled-project") ++projects;
  EXPECT_EQ(projects, 1u);
  for (const std::string& level : levels) {
    SCOPED_TRACE(level);
    const std::string stem = level.substr(0, 2);
    // Saved under new names, because the tool's own A1.tmx is needed again for the edit at the
    // end.
    shell("tiled --export-map tmx tiled/" + stem + ".tmx tiled/" + stem + "-saved.tmx");
    shell("tiled --export-map json tiled/" + stem + ".tmx tiled/" + stem + "-saved.tmj");
    const std::string saved = read_text("tiled/" + stem + "-saved.tmx");
    EXPECT_NE(
        saved.find("<property name=\"background\" value=\"" +
                   leveltools::background_text(stem[0] - 'A' + 1, originals[level][0]) + "\"/>"),
        std::string::npos)
        << saved.substr(0, 600);
    EXPECT_EQ(import("tiled/" + stem + "-saved.tmx"), originals[level]);
    EXPECT_EQ(import("tiled/" + stem + "-saved.tmj"), originals[level]);
  }
  // The star's Type set to health, then saved by Tiled.
  std::string a1 = read_text("tiled/A1.tmx");
  const size_t star = a1.find("type=\"star\"");
  ASSERT_NE(star, std::string::npos);
  // Only the object's Type changes. Its Name and its type property still say star, so the Type is
  // the one that differs and is taken as the edit.
  a1.replace(star, std::strlen("type=\"star\""), "type=\"health\"");
  write_text("tiled/A1-edited.tmx", a1);
  shell("tiled --export-map tmx tiled/A1-edited.tmx tiled/A1-edited.tmx");
  std::string edit_err;
  ASSERT_EQ(run({"import-tmx", path("tiled/A1-edited.tmx"), "-o", path("back.mni")}, &edit_err), 0)
      << edit_err;
  // The import succeeds and still prints a line, so that a type changed by way of the object's
  // Type does not go unnoticed.
  EXPECT_EQ(edit_err,
            path("tiled/A1-edited.tmx") + ": object 2: retyped to 59 health by its object type\n");
  EXPECT_EQ(read_file("back.mni"), level_bytes(64, {{0, 4, 12}, {59, 10, 12}}, varied_cells(false),
                                               originals["A1.mni"][0], originals["A1.mni"][1]));
}

} // namespace
} // namespace tavix::test_support
