#pragma once
// The floor the redraws and conversions are measured against: one copy of the four planes'
// visible bytes (4 x 38400). Each benchmark reports its time as a multiple of that copy.
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/vga.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// Nanoseconds of one copy, averaged over many copies.
inline double memcpy_nanoseconds() {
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

// Runs `step` once per iteration and reports it against the copy: counters memcpy_us (the
// copy) and x_memcpy (one step as a multiple of it).
template <typename Step> void run_against_memcpy(benchmark::State& state, Step step) {
  const double copy = memcpy_nanoseconds();
  const auto start = Clock::now();
  for (auto _ : state) {
    step();
    benchmark::ClobberMemory();
  }
  const double each = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  state.counters["memcpy_us"] = copy / 1000.0;
  state.counters["x_memcpy"] = each / copy;
}

} // namespace bench
