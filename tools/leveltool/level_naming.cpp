/*
 * Builds the short phrases the tools print for cells, actors, positions and counts. Actor labels
 * and positions are appended to a local string by ListWriter, and a rectangle is put together from
 * two positions.
 */
#include "leveltool/level_naming.h"

#include <algorithm>
#include <cctype>

#include "leveltool/list_writer.h"
#include "leveltool/tile_mapping.h"

namespace leveltools {

// The set picks the word, since solid and masked tiles are numbered separately; a value without an
// exact tile is printed as its raw number.
std::string cell_value_name(uint16_t value) {
  const std::optional<CellTile> tile = exact_tile(value);
  if (!tile) return "value " + std::to_string(value);
  return (tile->set == TileSet::SOLID ? "tile " : "masked ") + std::to_string(tile->id);
}

std::string actor_type_label(int type) {
  std::string label;
  ListWriter(label).actor_type_label(type);
  return label;
}

std::string lower_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string cell_position(int x, int y) {
  std::string position;
  ListWriter(position).cell_position(x, y);
  return position;
}

// Both corners are inclusive, so equal corners mean one cell.
std::string cell_rectangle(int left, int top, int right, int bottom) {
  if (left == right && top == bottom) return "cell " + cell_position(left, top);
  return "cells " + cell_position(left, top) + "-" + cell_position(right, bottom);
}

// Zero takes the plural word: "0 cells".
std::string plural(size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
  return out;
}

} // namespace leveltools
