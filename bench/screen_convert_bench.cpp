// Cost of turning the planar screen into pixels for a host, beside the floor of simply
// copying the four planes' visible bytes once. Each conversion reports its time as a multiple
// of that copy.
#include <vector>

#include <benchmark/benchmark.h>

#include "against_memcpy.h"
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
  bench::run_against_memcpy(state, [&] {
    platform::screen_to_rgb(pixels.data());
    benchmark::DoNotOptimize(pixels.data());
  });
}
BENCHMARK(BM_ScreenToRgb)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_ScreenToIndexed(benchmark::State& state) {
  fill_screen_with_pattern();
  std::vector<uint8_t> pixels(platform::SCREEN_WIDTH * platform::SCREEN_HEIGHT);
  bench::run_against_memcpy(state, [&] {
    platform::screen_to_indexed(pixels.data());
    benchmark::DoNotOptimize(pixels.data());
  });
}
BENCHMARK(BM_ScreenToIndexed)->Unit(benchmark::kMicrosecond)->UseManualTime();

// A host's refresh after one text row (16 pixel rows) changed, as a typed line does.
void BM_RgbScreenRefreshOneTextRow(benchmark::State& state) {
  fill_screen_with_pattern();
  platform::RgbScreen screen;
  screen.refresh();
  uint8_t value = 0;
  bench::run_against_memcpy(state, [&] {
    ++value;
    for (uint32_t offset = 0; offset < 16 * platform::SCREEN_ROW_BYTES; ++offset)
      platform::vga_plane_poke(1, 20 * 16 * platform::SCREEN_ROW_BYTES + offset, value);
    benchmark::DoNotOptimize(screen.refresh());
  });
}
BENCHMARK(BM_RgbScreenRefreshOneTextRow)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
