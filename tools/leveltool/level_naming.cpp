#include "leveltool/level_naming.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "leveltool/tile_mapping.h"
#include "model/actor_table.h"

namespace leveltools {

std::string cell_value_name(uint16_t value) {
  const std::optional<CellTile> tile = exact_tile(value);
  if (!tile) return "value " + std::to_string(value);
  return (tile->set == TileSet::SOLID ? "tile " : "masked ") + std::to_string(tile->id);
}

std::string actor_type_label(int type) {
  std::string label;
  append_actor_type_label(label, type);
  return label;
}

void append_number(std::string& out, long long number) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

void append_actor_type_label(std::string& out, int type) {
  const char* description = tavix::actor_description(type);
  char number[16];
  char* at = std::to_chars(number, number + sizeof number - 1, type).ptr;
  *at++ = ' ';
  out.append(number, at);
  out += description ? description : "unknown type";
}

void append_cell_position(std::string& out, int x, int y, const char* between) {
  // Put together first and appended once: a list of actors has one for each.
  char text[64];
  char* at = text;
  *at++ = '(';
  at = std::to_chars(at, text + 24, x).ptr;
  for (const char* c = between; *c && at < text + 36; ++c) *at++ = *c;
  at = std::to_chars(at, text + 60, y).ptr;
  *at++ = ')';
  out.append(text, at);
}

std::string lower_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string cell_position(int x, int y) {
  std::string position;
  append_cell_position(position, x, y);
  return position;
}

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
