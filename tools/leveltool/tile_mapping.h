#pragma once
// The fixed correspondence between map cell values and the tiles of the two tile sets a
// level is shown with outside the editor, by the cell-value encoding (solid tile n is 8n,
// masked tile m is 16000 + 40m). Which set a tileset is comes from its `tavix_set` property, not
// its name.
#include <cstdint>
#include <optional>

#include "model/map_cells.h"
#include "model/tile_store_address.h"

namespace leveltools {

constexpr int SOLID_TILE_COUNT = tavix::SOLID_TILES;
constexpr int MASKED_TILE_COUNT = tavix::MASKED_TILES;
constexpr int CELL_PIXELS = tavix::TILE_ROWS; // tiles are square

constexpr const char* SET_PROPERTY = "tavix_set";
constexpr const char* SOLID_SET = "solid";
constexpr const char* MASKED_SET = "masked";
constexpr const char* ACTOR_SET = "actors";

enum class TileSet { SOLID, MASKED };

struct CellTile {
  TileSet set;
  int id;
  bool operator==(const CellTile& other) const { return set == other.set && id == other.id; }
};

// The tile the editor's level view draws for a value (its tile-store rule, rounding
// included), or nullopt when it draws none.
std::optional<CellTile> drawn_tile(uint16_t value);
// The value that names exactly this tile.
uint16_t tile_value(CellTile tile);
// Whether the value is the one its drawn tile is named by (what the pickers produce).
bool names_tile_exactly(uint16_t value);
// That tile, or nullopt when the value names none exactly.
std::optional<CellTile> exact_tile(uint16_t value);

} // namespace leveltools
