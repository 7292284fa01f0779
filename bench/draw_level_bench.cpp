// A full level-view redraw (tiles by latched copies, then the actor pass and the store
// repair), with and without 200 actors in view, beside the floor of copying the four
// planes' visible bytes once. Each redraw reports its time as a multiple of that copy.
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "against_memcpy.h"
#include "editor/video/level_view.h"
#include "model/globals.h"
#include "platform/machine.h"
#include "platform/vga.h"

namespace {

// A 512-wide level of varied cells and, when asked, 200 actors of ten frame sizes spread over
// the view.
void set_up_level(int actors) {
  platform::machine_reset();
  tavix::reset_globals();
  using namespace tavix;
  LEVEL.XLENGTH = 512;
  LEVEL.YLENGTH = 64;
  for (int i = 0; i < MAP_CELLS; ++i)
    LEVELDATA[i] = uint16_t(i % 3 ? 8 * (i % 2000) : 16000 + 40 * (i % 1000));
  ACTORDATA.assign(ACTOR_DATA_BYTES, 0);
  for (size_t i = 0; i < ACTORDATA.size(); ++i) ACTORDATA[i] = uint8_t(i * 131 + 7);
  int32_t start = 0;
  for (int frame = 0; frame < 10; ++frame) {
    const int16_t w = int16_t(1 + frame % 3), h = int16_t(1 + frame % 4);
    ACTORINFO[frame] = ACTORINFORECORD{w, h, start};
    start += 40 * w * h;
    ACTORCODE[frame] = ACTORCODERECORD{int16_t(frame), 0, int16_t(frame % 3)};
  }
  ACTOR.assign(1, ACTORRECORD{});
  for (int i = 0; i < actors; ++i)
    ACTOR.push_back(
        ACTORRECORD{int16_t(i % 10), int16_t(3 + (i * 7) % 74), int16_t(4 + (i * 13) % 52)});
  LEVEL.NUMBERACTORS = int16_t(actors);
  ACTORSON = actors > 0 ? TRUE : FALSE;
  EDITMODE = TILES;
}

void run_redraws(benchmark::State& state, int actors) {
  set_up_level(actors);
  bench::run_against_memcpy(state, [] { tavix::DRAWLEVEL(); });
}

void BM_DrawLevelWithActors(benchmark::State& state) { run_redraws(state, 200); }
BENCHMARK(BM_DrawLevelWithActors)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_DrawLevelTilesOnly(benchmark::State& state) { run_redraws(state, 0); }
BENCHMARK(BM_DrawLevelTilesOnly)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_MemcpyVisiblePlanes(benchmark::State& state) {
  std::vector<uint8_t> from(4 * platform::VGA_VISIBLE_BYTES, 0x5A), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyVisiblePlanes)->Unit(benchmark::kMicrosecond);

} // namespace
