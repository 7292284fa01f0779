// Rendering a whole 512 x 64 level with 300 actors to PNG, split into drawing and encoding.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "leveltool/level_graphics.h"
#include "leveltool/level_render.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_format.h"
#include "output/png_writer.h"
#include "platform/screen.h"
#include "sampledata/sample_data.h"

namespace {

// Writes the sample data to a temporary directory, loads the graphics from it, then builds the
// level in memory, so the directory is needed only while the constructor runs.
struct RenderFixture {
  tavix::LevelFile level;

  RenderFixture() {
    const auto dir = std::filesystem::temp_directory_path() / "tavix-render-bench";
    sampledata::write_sample_data(dir);
    leveltools::load_graphics(dir);
    level.header.XLENGTH = 512;
    level.header.YLENGTH = 64;
    // Entry 0 stays a blank that NUMBERACTORS leaves out: 300 actors make a list of 301.
    level.actors.resize(1);
    // 300 actors of the table's types in turn, spread over the map.
    for (int i = 0; i < 300; ++i) {
      const auto& row = tavix::ACTOR_TABLE[size_t(i) % tavix::ACTOR_TABLE_ROWS];
      // As 37 and 512 share no factor, the 300 columns all differ; rows stay within 8 to 57. Actor
      // 14 lands at column 6, row 12.
      level.actors.push_back({row.type, static_cast<int16_t>((i * 37) % 512),
                              static_cast<int16_t>(8 + (i * 11) % 50)});
    }
    level.header.NUMBERACTORS = 300;
    // Every seventh cell takes a value from 16000 up, the rest stay below it: cell 7 gets 16280,
    // cell 8 gets 64. The largest, 55960, still fits 16 bits.
    for (int i = 0; i < tavix::MAP_CELLS; ++i)
      level.map[i] = static_cast<uint16_t>(i % 7 == 0 ? 16000 + 40 * (i % 1000) : 8 * (i % 2000));
    std::filesystem::remove_all(dir);
  }
};

// Built on the first call and shared by the benchmarks, each of which calls it before its timed
// loop.
RenderFixture& fixture() {
  static RenderFixture instance;
  return instance;
}

void BM_DrawWholeLevel(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(leveltools::render_level(f.level, {}));
}
BENCHMARK(BM_DrawWholeLevel)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
  auto& f = fixture();
  // Drawn once outside the loop, so only encoding is timed.
  const leveltools::Image image = leveltools::render_level(f.level, {});
  for (auto _ : state)
    benchmark::DoNotOptimize(host::encode_png_indexed(
        image.width, image.height, image.pixels.data(), platform::DEFAULT_PALETTE.data(), 16));
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

void BM_RenderToPng(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) {
    const leveltools::Image image = leveltools::render_level(f.level, {});
    benchmark::DoNotOptimize(host::encode_png_indexed(
        image.width, image.height, image.pixels.data(), platform::DEFAULT_PALETTE.data(), 16));
  }
}
BENCHMARK(BM_RenderToPng)->Unit(benchmark::kMillisecond);

} // namespace
