#include "leveltool/tile_mapping.h"

#include "video/tile_store.h"

namespace leveltools {

namespace {
constexpr uint16_t FIRST_MASKED_VALUE = 16000;
constexpr int SOLID_VALUE_STEP = 8;
constexpr int MASKED_VALUE_STEP = 40;
constexpr int TILE_ROWS = 8;
} // namespace

std::optional<CellTile> drawn_tile(uint16_t value) {
  const int32_t address = tavix::tile_store_address(value);
  if (address < 0) return std::nullopt;
  // The stores lie end to end, so a solid value rounding past the last solid tile reaches
  // masked tile 0, which is what the view then shows.
  if (address < int32_t(tavix::MASKED_STORE))
    return CellTile{TileSet::SOLID, int((address - int32_t(tavix::SOLID_STORE)) / TILE_ROWS)};
  return CellTile{TileSet::MASKED, int((address - int32_t(tavix::MASKED_STORE)) / TILE_ROWS)};
}

uint16_t tile_value(CellTile tile) {
  if (tile.set == TileSet::SOLID) return static_cast<uint16_t>(SOLID_VALUE_STEP * tile.id);
  return static_cast<uint16_t>(FIRST_MASKED_VALUE + MASKED_VALUE_STEP * tile.id);
}

bool names_tile_exactly(uint16_t value) {
  const auto tile = drawn_tile(value);
  return tile && tile_value(*tile) == value;
}

} // namespace leveltools
