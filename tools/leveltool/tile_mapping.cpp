#include "leveltool/tile_mapping.h"

#include "model/map_cells.h"
#include "model/tile_store_address.h"

namespace leveltools {

std::optional<CellTile> drawn_tile(uint16_t value) {
  const int32_t address = tavix::tile_store_address(value);
  if (address < 0) return std::nullopt;
  // The stores lie end to end, so a solid value rounding past the last solid tile reaches
  // masked tile 0, which is what the view then shows.
  if (address < int32_t(tavix::MASKED_STORE))
    return CellTile{TileSet::SOLID,
                    int((address - int32_t(tavix::SOLID_STORE)) / tavix::TILE_ROWS)};
  return CellTile{TileSet::MASKED,
                  int((address - int32_t(tavix::MASKED_STORE)) / tavix::TILE_ROWS)};
}

uint16_t tile_value(CellTile tile) {
  return tile.set == TileSet::SOLID ? tavix::solid_tile_value(tile.id)
                                    : tavix::masked_tile_value(tile.id);
}

bool names_tile_exactly(uint16_t value) { return exact_tile(value).has_value(); }

std::optional<CellTile> exact_tile(uint16_t value) {
  const auto tile = drawn_tile(value);
  if (tile && tile_value(*tile) == value) return tile;
  return std::nullopt;
}

} // namespace leveltools
