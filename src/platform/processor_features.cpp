/*
 * Works out once, on the first call, the widest path that build, processor and environment allow;
 * each query then caps that by a limit that can change during the run.
 */
#include "platform/processor_features.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Asked where it is needed, not from a static initialiser: those run in no set order.
ProcessorPaths detected_paths() {
  static const ProcessorPaths paths = [] {
    ProcessorPaths widest = ProcessorPaths::PLAIN;
#if defined(__SSE2__)
    widest = ProcessorPaths::SSE2;
#endif
#ifdef TAVIX_WITH_AVX2
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2") != 0) widest = ProcessorPaths::AVX2;
#endif
    const char* asked = std::getenv("TAVIX_PROCESSOR_PATHS");
    if (asked != nullptr && std::strcmp(asked, "plain") == 0) widest = ProcessorPaths::PLAIN;
    // The minimum keeps "sse2" from raising a build that has only PLAIN; an unknown value changes
    // nothing.
    if (asked != nullptr && std::strcmp(asked, "sse2") == 0)
      widest = std::min(widest, ProcessorPaths::SSE2);
    return widest;
  }();
  return paths;
}

ProcessorPaths narrowed_to = ProcessorPaths::AVX2;

} // namespace

// Relies on the enumerators running from narrow to wide: SSE2 detected and a limit of AVX2 give
// SSE2. A later, wider limit widens the paths again.
ProcessorPaths processor_paths() { return std::min(detected_paths(), narrowed_to); }

void narrow_processor_paths(ProcessorPaths widest) { narrowed_to = widest; }

} // namespace platform
