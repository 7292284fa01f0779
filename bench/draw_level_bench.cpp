// A full level-view redraw (tiles by latched copies, then the actor pass and the store
// repair), with and without 200 actors in view, beside the floor of copying the four
// planes' visible bytes once. Each redraw reports its time as a multiple of that copy.
#include <chrono>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/globals.h"
#include "platform/machine.h"
#include "platform/vga.h"
#include "video/level_view.h"

namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds of one copy of 4 x 38400 bytes, averaged over many copies.
double MemcpyNanoseconds() {
  std::vector<uint8_t> from(4 * platform::VGA_VISIBLE_BYTES, 0x5A), to(from.size());
  constexpr int copies = 2000;
  const auto start = Clock::now();
  for (int i = 0; i < copies; ++i) {
    for (int plane = 0; plane < 4; ++plane)
      std::memcpy(to.data() + plane * platform::VGA_VISIBLE_BYTES,
                  from.data() + plane * platform::VGA_VISIBLE_BYTES, platform::VGA_VISIBLE_BYTES);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / copies;
}

// A 512-wide level of varied cells and, when asked, 200 actors of ten frame sizes spread over
// the view.
void SetUpLevel(int actors) {
  platform::machine_reset();
  tavix::reset_globals();
  using namespace tavix;
  LEVEL.XLENGTH = 512;
  LEVEL.YLENGTH = 64;
  for (int i = 0; i < MAP_CELLS; ++i) LEVELDATA[i] = uint16_t(i % 3 ? 8 * (i % 2000) : 16000 + 40 * (i % 1000));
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
    ACTOR.push_back(ACTORRECORD{int16_t(i % 10), int16_t(3 + (i * 7) % 74), int16_t(4 + (i * 13) % 52)});
  LEVEL.NUMBERACTORS = int16_t(actors);
  ACTORSON = actors > 0 ? TRUE : FALSE;
  EDITMODE = TILES;
}

void RunRedraws(benchmark::State& state, int actors) {
  const double copy = MemcpyNanoseconds();
  SetUpLevel(actors);
  const auto start = Clock::now();
  for (auto _ : state) {
    tavix::DRAWLEVEL();
    benchmark::ClobberMemory();
  }
  const double each = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  state.counters["memcpy_us"] = copy / 1000.0;
  state.counters["x_memcpy"] = each / copy;
}

void BM_DrawLevelWithActors(benchmark::State& state) { RunRedraws(state, 200); }
BENCHMARK(BM_DrawLevelWithActors)->Unit(benchmark::kMicrosecond);

void BM_DrawLevelTilesOnly(benchmark::State& state) { RunRedraws(state, 0); }
BENCHMARK(BM_DrawLevelTilesOnly)->Unit(benchmark::kMicrosecond);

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
