#pragma once
// What the processor offers beyond the build's baseline, asked once at start-up, for the
// platform's wider paths. Platform use only (and tests, which narrow the paths to run each).
#include <cstdint>

// Defined where the build can compile single functions for AVX2 and ask the processor for it.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define TAVIX_WITH_AVX2 1
#endif

namespace platform {

// The widest paths the platform takes, each including the ones before it.
enum class ProcessorPaths : uint8_t { PLAIN, SSE2, AVX2 };

// What the build and the processor allow, narrowed by TAVIX_PROCESSOR_PATHS ("plain" or "sse2")
// in the environment and by narrow_processor_paths: a machine with AVX2 can run every path.
ProcessorPaths processor_paths();
// Takes at most the widest paths given from now on (never wider than the processor allows).
void narrow_processor_paths(ProcessorPaths widest);

inline bool processor_has_avx2() { return processor_paths() == ProcessorPaths::AVX2; }
inline bool processor_has_sse2() { return processor_paths() != ProcessorPaths::PLAIN; }

} // namespace platform
