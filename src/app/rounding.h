#pragma once
#include <cstdint>

namespace tavix {

// NUMERATOR / DENOMINATOR rounded to the nearest whole number, a tie to the even one: the
// rounding of a fractional result stored into an integer field (level heights, cell values).
inline uint32_t ROUNDEDQUOTIENT(uint32_t NUMERATOR, uint32_t DENOMINATOR) {
  uint32_t QUOTIENT = NUMERATOR / DENOMINATOR;
  const uint32_t TWICEREMAINDER = 2 * (NUMERATOR % DENOMINATOR);
  if (TWICEREMAINDER > DENOMINATOR || (TWICEREMAINDER == DENOMINATOR && QUOTIENT % 2 == 1)) ++QUOTIENT;
  return QUOTIENT;
}

} // namespace tavix
