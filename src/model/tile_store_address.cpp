#include "model/tile_store_address.h"

#include "model/rounding.h"

namespace tavix {

namespace {

constexpr uint32_t MASKED_QUOTIENT_BASE = FIRST_MASKED_VALUE / MASKED_VALUE_STEP;

} // namespace

int32_t tile_store_address(uint16_t value) {
  if (value < FIRST_MASKED_VALUE) {
    // 15996..15999 round up to tile 2000, one past the last solid tile: the store row there
    // is masked tile 0, which the store holds, so it is drawn like any other.
    const uint32_t tile = rounded_quotient(value, SOLID_VALUE_STEP);
    return static_cast<int32_t>(SOLID_STORE + TILE_ROWS * tile);
  }
  const uint32_t tile = rounded_quotient(value, MASKED_VALUE_STEP) - MASKED_QUOTIENT_BASE;
  if (tile >= uint32_t{MASKED_TILES}) return -1;
  return static_cast<int32_t>(MASKED_STORE + TILE_ROWS * tile);
}

} // namespace tavix
