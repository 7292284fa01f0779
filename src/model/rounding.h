#pragma once
#include <cstdint>

namespace tavix {

// numerator / denominator rounded to the nearest whole number, a tie to the even one: the
// rounding of a fractional result stored into an integer field (level heights, cell values).
inline uint32_t rounded_quotient(uint32_t numerator, uint32_t denominator) {
  uint32_t quotient = numerator / denominator;
  const uint32_t twice_remainder = 2 * (numerator % denominator);
  if (twice_remainder > denominator || (twice_remainder == denominator && quotient % 2 == 1))
    ++quotient;
  return quotient;
}

} // namespace tavix
