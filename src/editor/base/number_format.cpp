/*
 * Formats through 64 bits, so even the smallest int32_t is negated without overflow.
 */
#include "editor/base/number_format.h"

namespace tavix {

std::string number_text(int32_t value) {
  const int64_t wide = value;
  const std::string digits = std::to_string(wide < 0 ? -wide : wide);
  return (wide < 0 ? "-" : " ") + digits + " ";
}

} // namespace tavix
