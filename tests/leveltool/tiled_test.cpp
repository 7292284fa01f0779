// Exported maps checked with Tiled itself: tmxrasterizer draws them as the level tool renders
// the level, and whatever form Tiled re-saves them in imports byte for byte.
#include <cstdlib>

#include "support/layer_encoding.h"
#include "leveltool/level_graphics.h"
#include "leveltool/level_render.h"
#include "leveltool/level_source.h"
#include "platform/screen.h"
#include "tmx_fixture.h"
#include "tmxformat/tmx_reader.h"

namespace tavix::test_support {
namespace {

bool on_path(const char* program) { return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0; }

class TiledTest : public TmxTest {
protected:
  void SetUp() override {
    if (!on_path("tiled") || !on_path("tmxrasterizer") || !on_path("convert"))
      GTEST_SKIP() << "Tiled, tmxrasterizer or ImageMagick is not installed (scripts/install-deps.sh installs them)";
    TmxTest::SetUp();
    // Tiled without a display, its settings and runtime files kept inside the test directory.
    std::filesystem::create_directories(dir() / "runtime");
    std::filesystem::permissions(dir() / "runtime", std::filesystem::perms::owner_all);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_RUNTIME_DIR", (dir() / "runtime").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir() / "config").c_str(), 1);
  }

  // Runs a command in the test directory; its output goes to a log shown on failure.
  void shell(const std::string& command) {
    const std::string line = "cd '" + dir().string() + "' && " + command + " > tool.log 2>&1";
    ASSERT_EQ(std::system(line.c_str()), 0) << command << "\n" << read_text("tool.log");
  }

  void export_level(const std::string& level, const std::string& map) {
    std::string err;
    ASSERT_EQ(run({"export-tmx", path(level), "-o", path(map)}, &err), 0) << err;
  }

  std::vector<uint8_t> import(const std::string& map) {
    std::string err;
    EXPECT_EQ(run({"import-tmx", path(map), "-o", path("back.mni")}, &err), 0) << map << ": " << err;
    return read_file("back.mni");
  }

  // tmxrasterizer's picture as RGB, its transparent parts over black as in the editor's view.
  std::vector<uint8_t> rasterized(const std::string& map, bool actors) {
    shell(std::string("tmxrasterizer ") + (actors ? "" : "--hide-layer actors ") + map + " raster.png");
    shell("convert raster.png -background black -alpha remove -alpha off rgb:raster.rgb");
    return read_file("raster.rgb");
  }

  // The level tool's picture of the same level.
  leveltools::Image rendered(const std::string& level, bool actors) {
    leveltools::load_graphics(dir());
    leveltools::RenderOptions options;
    options.actors = actors;
    return leveltools::render_level(leveltools::read_level(dir() / level).level, options);
  }

  void expect_same_picture(const std::string& level, const std::string& map, bool actors) {
    const leveltools::Image expected = rendered(level, actors);
    const auto actual = rasterized(map, actors);
    ASSERT_EQ(actual.size(), expected.pixels.size() * 3) << "picture size";
    for (size_t pixel = 0; pixel < expected.pixels.size(); ++pixel) {
      const uint32_t colour = platform::DEFAULT_PALETTE[expected.pixels[pixel]];
      const uint8_t* rgb = &actual[3 * pixel];
      if (rgb[0] == uint8_t(colour >> 16) && rgb[1] == uint8_t(colour >> 8) && rgb[2] == uint8_t(colour)) continue;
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
  for (size_t tile = 0; tile + 40 <= masks.size(); tile += 40) {
    masks[tile] = 0xCC;
    for (int plane = 1; plane <= 4; ++plane) masks[tile + plane] = 0xAA;
  }
  write_file("masktile.mni", masks);
  for (const uint16_t width : {64, 128, 256, 512}) {
    SCOPED_TRACE("width " + std::to_string(width));
    write_file("L.mni", level_bytes(width, {{0, 4, 12}}, varied_cells(true)));
    export_level("L.mni", "L.tmx");
    expect_same_picture("L.mni", "L.tmx", false);
  }
}

TEST_F(TiledTest, TheSampleLevelsWithTheirActorsDrawAsTheLevelToolRendersThem) {
  int levels = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir())) {
    const std::string name = entry.path().filename().string();
    const bool level = name.size() > 4 && name.substr(name.size() - 4) == ".mni" &&
                       ((name[0] >= 'A' && name[0] <= 'C' && std::isdigit(static_cast<unsigned char>(name[1]))) ||
                        name.rfind("bonus", 0) == 0);
    if (!level) continue;
    SCOPED_TRACE(name);
    ++levels;
    export_level(name, "S.tmx");
    expect_same_picture(name, "S.tmx", true);
  }
  EXPECT_GT(levels, 0) << "the sample data holds levels";
}

TEST_F(TiledTest, EveryFormTiledSavesTheMapInImportsByteIdentical) {
  const auto bytes = level_bytes(256,
                                 {{0, 4, 12}, {32, 10, 12}, {38, 16, 5}, {81, 30, 6}, {300, 20, 20}, {60, 20, 20}},
                                 varied_cells(true), 9, 40);
  write_file("L.mni", bytes);
  export_level("L.mni", "L.tmx");

  // The same map with its layer data in each of Tiled's other encodings, which Tiled keeps.
  const std::string text = read_text("L.tmx");
  const tmx::Map map = tmx::read_map(text, [](const std::string&) { return std::string("<tileset/>"); });
  const auto raw = little_endian(map.tile_layers[0].gids);
  struct Encoding {
    const char* name;
    std::string data;
  };
  const Encoding encodings[] = {
      {"base64", "<data encoding=\"base64\">" + base64_encode(raw)},
      {"zlib", "<data encoding=\"base64\" compression=\"zlib\">" + base64_encode(deflate_bytes(raw, 15))},
      {"gzip", "<data encoding=\"base64\" compression=\"gzip\">" + base64_encode(deflate_bytes(raw, 31))},
  };
  for (const Encoding& encoding : encodings) {
    std::string encoded = text;
    const size_t start = encoded.find("<data encoding=\"csv\">"), end = encoded.find("</data>");
    write_text(std::string(encoding.name) + ".tmx", encoded.replace(start, end - start, encoding.data));
  }

  std::filesystem::create_directories(dir() / "saved");
  struct Form {
    const char* name;
    const char* command; // Tiled's own conversion, into saved/
    const char* data;    // what the saved layer data must look like
  };
  const Form forms[] = {
      {"re-saved elsewhere", "tiled --export-map tmx L.tmx saved/L.tmx", "encoding=\"csv\""},
      {"tilesets embedded", "tiled --embed-tilesets --export-map tmx L.tmx saved/L.tmx", "encoding=\"csv\""},
      {"JSON and back", "tiled --export-map json L.tmx saved/L.tmj && tiled --export-map tmx saved/L.tmj saved/L.tmx",
       "encoding=\"csv\""},
      {"base64", "tiled --export-map tmx base64.tmx saved/L.tmx", "encoding=\"base64\">"},
      {"base64 + zlib", "tiled --export-map tmx zlib.tmx saved/L.tmx", "compression=\"zlib\""},
      {"base64 + gzip", "tiled --export-map tmx gzip.tmx saved/L.tmx", "compression=\"gzip\""},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    shell(form.command);
    EXPECT_NE(read_text("saved/L.tmx").find(form.data), std::string::npos) << "Tiled saved another form";
    EXPECT_EQ(import("saved/L.tmx"), bytes);
  }
  EXPECT_NE(read_text("saved/L.tmx").find("tiledversion"), std::string::npos) << "the map was written by Tiled";
}

} // namespace
} // namespace tavix::test_support
