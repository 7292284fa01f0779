#pragma once
// The floor the redraws and conversions are measured against: one copy of the four planes'
// visible bytes (4 x 38400). Each benchmark reports its time as a multiple of that copy.
//
// The copy is timed in the same loop as the step, batch after batch in turn, and both by the
// thread's CPU time: on a busy machine the time another program takes the core is counted in
// neither, and what it does to the caches and the clock falls on both alike, so the ratio
// reads the same on a busy machine and on a quiet one.
#include <time.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/vga.h"

namespace bench {

// Nanoseconds of CPU time this thread has used.
inline double thread_cpu_nanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// The copy the steps are measured against, with buffers of its own.
class VisiblePlanesCopy {
public:
  void operator()() {
    std::memcpy(to_.data(), from_.data(), from_.size());
    benchmark::DoNotOptimize(to_.data());
    benchmark::ClobberMemory();
  }

private:
  std::vector<uint8_t> from_ = std::vector<uint8_t>(4 * platform::VGA_VISIBLE_BYTES, 0x5A);
  std::vector<uint8_t> to_ = std::vector<uint8_t>(4 * platform::VGA_VISIBLE_BYTES);
};

// Steps or copies timed together, so the clock's own cost is small beside them.
constexpr int BATCH = 8;

// Runs `step` BATCH times per iteration, each batch followed by a batch of copies, and reports
// it against the copy: counters memcpy_us (one copy, CPU time) and x_memcpy (one step as a
// multiple of it). The iteration's time is one step's CPU time (registered with UseManualTime).
template <typename Step> void run_against_memcpy(benchmark::State& state, Step step) {
  VisiblePlanesCopy copy;
  double step_ns = 0, copy_ns = 0;
  for (auto _ : state) {
    const double started = thread_cpu_nanoseconds();
    for (int i = 0; i < BATCH; ++i) {
      step();
      benchmark::ClobberMemory();
    }
    const double stepped = thread_cpu_nanoseconds();
    for (int i = 0; i < BATCH; ++i) copy();
    const double copied = thread_cpu_nanoseconds();
    step_ns += stepped - started;
    copy_ns += copied - stepped;
    state.SetIterationTime((stepped - started) / BATCH / 1e9);
  }
  const double copies = static_cast<double>(state.iterations()) * BATCH;
  state.counters["memcpy_us"] = copy_ns / copies / 1000.0;
  state.counters["x_memcpy"] = copy_ns > 0 ? step_ns / copy_ns : 0;
}

} // namespace bench
