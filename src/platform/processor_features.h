#pragma once
// What the processor offers beyond the build's baseline, asked once at start-up, for the
// platform's wider paths. Platform use only.

// Defined where the build can compile single functions for AVX2 and ask the processor for it.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define TAVIX_WITH_AVX2 1
#endif

namespace platform {

// True where the build can use AVX2 through functions compiled for it and the processor has it.
bool processor_has_avx2();

} // namespace platform
