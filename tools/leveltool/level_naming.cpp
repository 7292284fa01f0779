#include "leveltool/level_naming.h"

#include <algorithm>
#include <cctype>

#include "leveltool/tile_mapping.h"
#include "model/actor_table.h"

namespace leveltools {

std::string cell_value_name(uint16_t value) {
  if (!names_tile_exactly(value)) return "value " + std::to_string(value);
  const CellTile tile = *drawn_tile(value);
  return (tile.set == TileSet::SOLID ? "tile " : "masked ") + std::to_string(tile.id);
}

std::string actor_type_label(int type) {
  const char* description = tavix::actor_description(type);
  return std::to_string(type) + " " + (description ? description : "unknown type");
}

std::string lower_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string cell_position(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

} // namespace leveltools
