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

std::string cell_rectangle(int left, int top, int right, int bottom) {
  if (left == right && top == bottom) return "cell " + cell_position(left, top);
  return "cells " + cell_position(left, top) + "-" + cell_position(right, bottom);
}

std::string plural(size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

} // namespace leveltools
