/*
 * Finds properties and tiles by linear search; the first match wins, and the pointer returned
 * lasts only while the vector is unchanged.
 */
#include "tmxformat/tmx_map.h"

#include <cerrno>
#include <cstdlib>

namespace tmx {

const Property* find_property(const Properties& properties, const std::string& name) {
  for (const Property& property : properties)
    if (property.name == name) return &property;
  return nullptr;
}

std::optional<long long> int_property(const Properties& properties, const std::string& name) {
  const Property* property = find_property(properties, name);
  if (!property || property->type != "int" || property->value.empty()) return std::nullopt;
  // strtoll reports overflow through errno but does not clear it, so a leftover error would refuse
  // a good value.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(property->value.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return std::nullopt;
  return value;
}

const Tile* Tileset::find_tile(int id) const {
  for (const Tile& tile : tiles)
    if (tile.id == id) return &tile;
  return nullptr;
}

} // namespace tmx
