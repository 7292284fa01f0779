#pragma once
// What the processor offers beyond the build's baseline, asked once at start-up, for the
// platform's wider paths. Platform use only.

namespace platform {

// True where the build can use AVX2 through functions compiled for it and the processor has it.
bool processor_has_avx2();

} // namespace platform
