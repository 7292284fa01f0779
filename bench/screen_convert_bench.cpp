// Cost of turning the planar screen into pixels for a host, beside the floor of simply
// copying the four planes' visible bytes.
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/machine.h"
#include "platform/screen.h"
#include "platform/vga.h"

namespace {

void fill_screen_with_pattern() {
  platform::machine_reset();
  for (int plane = 0; plane < 4; ++plane)
    for (uint32_t offset = 0; offset < platform::VGA_VISIBLE_BYTES; ++offset)
      platform::vga_plane_poke(plane, offset, uint8_t(offset * 37 + plane * 101));
}

void BM_ScreenToRgb(benchmark::State& state) {
  fill_screen_with_pattern();
  std::vector<uint32_t> pixels(platform::SCREEN_WIDTH * platform::SCREEN_HEIGHT);
  for (auto _ : state) {
    platform::screen_to_rgb(pixels.data());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScreenToRgb)->Unit(benchmark::kMicrosecond);

void BM_ScreenToIndexed(benchmark::State& state) {
  fill_screen_with_pattern();
  std::vector<uint8_t> pixels(platform::SCREEN_WIDTH * platform::SCREEN_HEIGHT);
  for (auto _ : state) {
    platform::screen_to_indexed(pixels.data());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScreenToIndexed)->Unit(benchmark::kMicrosecond);

void BM_CopyVisiblePlanes(benchmark::State& state) {
  fill_screen_with_pattern();
  std::vector<uint8_t> copy(4 * platform::VGA_VISIBLE_BYTES);
  for (auto _ : state) {
    for (int plane = 0; plane < 4; ++plane)
      std::memcpy(copy.data() + plane * platform::VGA_VISIBLE_BYTES, platform::vga_plane(plane),
                  platform::VGA_VISIBLE_BYTES);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyVisiblePlanes)->Unit(benchmark::kMicrosecond);

} // namespace
