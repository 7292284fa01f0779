#include "platform/processor_features.h"

namespace platform {

bool processor_has_avx2() {
#ifdef TAVIX_WITH_AVX2
  // Asked where it is needed, not from a static initialiser: those run in no set order.
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
#else
  return false;
#endif
}

} // namespace platform
