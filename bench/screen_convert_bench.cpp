// Cost of turning the planar screen into pixels for a host, beside the floor of simply
// copying the four planes' visible bytes once. Each conversion reports its time as a multiple
// of that copy.
#include <chrono>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/machine.h"
#include "platform/screen.h"
#include "platform/vga.h"

namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds of one copy of 4 x 38400 bytes, averaged over many copies.
double memcpy_nanoseconds() {
  std::vector<uint8_t> from(4 * platform::VGA_VISIBLE_BYTES, 0x5A), to(from.size());
  constexpr int copies = 2000;
  const auto start = Clock::now();
  for (int i = 0; i < copies; ++i) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / copies;
}

void fill_screen_with_pattern() {
  platform::machine_reset();
  for (int plane = 0; plane < 4; ++plane)
    for (uint32_t offset = 0; offset < platform::VGA_VISIBLE_BYTES; ++offset)
      platform::vga_plane_poke(plane, offset, uint8_t(offset * 37 + plane * 101));
}

// Runs `convert` once per iteration and reports it against the copy.
template <typename Convert> void run_conversions(benchmark::State& state, Convert convert) {
  const double copy = memcpy_nanoseconds();
  const auto start = Clock::now();
  for (auto _ : state) {
    convert();
    benchmark::ClobberMemory();
  }
  const double each = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  state.counters["memcpy_us"] = copy / 1000.0;
  state.counters["x_memcpy"] = each / copy;
}

void BM_ScreenToRgb(benchmark::State& state) {
  fill_screen_with_pattern();
  std::vector<uint32_t> pixels(platform::SCREEN_WIDTH * platform::SCREEN_HEIGHT);
  run_conversions(state, [&] {
    platform::screen_to_rgb(pixels.data());
    benchmark::DoNotOptimize(pixels.data());
  });
}
BENCHMARK(BM_ScreenToRgb)->Unit(benchmark::kMicrosecond);

void BM_ScreenToIndexed(benchmark::State& state) {
  fill_screen_with_pattern();
  std::vector<uint8_t> pixels(platform::SCREEN_WIDTH * platform::SCREEN_HEIGHT);
  run_conversions(state, [&] {
    platform::screen_to_indexed(pixels.data());
    benchmark::DoNotOptimize(pixels.data());
  });
}
BENCHMARK(BM_ScreenToIndexed)->Unit(benchmark::kMicrosecond);

// A host's refresh after one text row (16 pixel rows) changed, as a typed line does.
void BM_RgbScreenRefreshOneTextRow(benchmark::State& state) {
  fill_screen_with_pattern();
  platform::RgbScreen screen;
  screen.refresh();
  uint8_t value = 0;
  run_conversions(state, [&] {
    ++value;
    for (uint32_t offset = 0; offset < 16 * platform::SCREEN_ROW_BYTES; ++offset)
      platform::vga_plane_poke(1, 20 * 16 * platform::SCREEN_ROW_BYTES + offset, value);
    benchmark::DoNotOptimize(screen.refresh());
  });
}
BENCHMARK(BM_RgbScreenRefreshOneTextRow)->Unit(benchmark::kMicrosecond);

} // namespace
