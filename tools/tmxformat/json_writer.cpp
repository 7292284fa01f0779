/*
 * Builds a JSON tree from the map model and turns it into text in one final step. The two public
 * functions share the tileset and property helpers, so an embedded tileset and one in its own file
 * get the same body. Members the model has no field for, such as opacity or rotation, are written
 * with fixed values. Optional members are left out when they are empty.
 */
#include "tmxformat/json_writer.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace tmx {

namespace {

// Keys sorted by name, as Tiled writes them.
using nlohmann::json;

constexpr const char* FORMAT_VERSION = "1.8";

// Whole numbers as integers, so that positions read as Tiled writes them.
json number_value(double value) {
  // 32.0 is written as 32, while 0.5 stays a fraction. The limit keeps the cast within the range
  // of long long; NaN fails the first comparison and infinity the second.
  if (std::floor(value) == value && std::fabs(value) < 1e15) return static_cast<long long>(value);
  return value;
}

// Turns the stored text back into a typed JSON value. Text that does not parse as its int or float
// type is written unchanged as a string, as are the values of all types not handled here.
json property_value(const Property& property) {
  if (property.type == "int") {
    char* end = nullptr;
    const long long value = std::strtoll(property.value.c_str(), &end, 10);
    // The number must use up the whole text, so "12px" stays text. Empty text needs its own test:
    // strtoll stops at once on the terminator and would otherwise pass as 0.
    if (!property.value.empty() && *end == '\0') return value;
  } else if (property.type == "float") {
    char* end = nullptr;
    const double value = std::strtod(property.value.c_str(), &end);
    if (!property.value.empty() && *end == '\0' && std::isfinite(value)) return number_value(value);
  } else if (property.type == "bool") {
    // Any text other than exactly "true" becomes false.
    return property.value == "true";
  }
  return property.value;
}

void put_properties(json& parent, const Properties& properties) {
  if (properties.empty()) return;
  json list = json::array();
  for (const Property& property : properties) {
    // The library makes an object of a braced list when each element is a pair that begins with a
    // string, as here.
    json entry = {
        {"name", property.name}, {"type", property.type}, {"value", property_value(property)}};
    if (!property.propertytype.empty()) entry["propertytype"] = property.propertytype;
    list.push_back(std::move(entry));
  }
  parent["properties"] = std::move(list);
}

void put_image(json& parent, const Image& image) {
  parent["image"] = image.source;
  parent["imagewidth"] = image.width;
  parent["imageheight"] = image.height;
}

void put_tileset_body(json& out, const Tileset& tileset) {
  out["name"] = tileset.name;
  out["tilewidth"] = tileset.tilewidth;
  out["tileheight"] = tileset.tileheight;
  out["tilecount"] = tileset.tilecount;
  out["columns"] = tileset.columns;
  out["margin"] = 0;
  out["spacing"] = 0;
  // A tileset without a picture of its own is a collection, whose pictures sit on the single
  // tiles. It gets a grid in place of the image members.
  const bool collection = tileset.image.source.empty();
  // Pictures of different sizes: each drawn at its own size, not stretched to a grid.
  if (collection)
    out["grid"] = {{"orientation", "orthogonal"}, {"width", 1}, {"height", 1}};
  else
    put_image(out, tileset.image);
  put_properties(out, tileset.properties);
  if (tileset.tiles.empty()) return;
  json tiles = json::array();
  for (const Tile& tile : tileset.tiles) {
    json entry = {{"id", tile.id}};
    // Tiles of a tileset with one shared picture usually have no image, so their entry holds just
    // the id and any properties.
    if (!tile.image.source.empty()) put_image(entry, tile.image);
    put_properties(entry, tile.properties);
    tiles.push_back(std::move(entry));
  }
  out["tiles"] = std::move(tiles);
}

// Indents by one space per level and ends with a newline.
std::string text_of(const json& document) { return document.dump(1) + "\n"; }

} // namespace

std::string write_json_tileset(const Tileset& tileset) {
  json out = {{"type", "tileset"}, {"version", FORMAT_VERSION}};
  put_tileset_body(out, tileset);
  return text_of(out);
}

std::string write_json_map(const Map& map) {
  json out = {{"type", "map"},
              {"version", FORMAT_VERSION},
              {"orientation", map.orientation},
              {"renderorder", map.renderorder},
              {"width", map.width},
              {"height", map.height},
              {"tilewidth", map.tilewidth},
              {"tileheight", map.tileheight},
              {"infinite", map.infinite},
              {"nextlayerid", map.nextlayerid},
              {"nextobjectid", map.nextobjectid},
              {"compressionlevel", -1}};
  if (!map.backgroundcolor.empty()) out["backgroundcolor"] = map.backgroundcolor;
  put_properties(out, map.properties);
  // An explicit array makes a map without tilesets write [] here; a default json value would be
  // written as null. The same holds for layers and objects below.
  json tilesets = json::array();
  for (const Tileset& tileset : map.tilesets) {
    json entry = {{"firstgid", tileset.firstgid}};
    // A tileset with a source is written as firstgid and source alone, so changes to its other
    // fields do not reach the output; its own file has to be written separately.
    if (!tileset.source.empty())
      entry["source"] = tileset.source;
    else
      put_tileset_body(entry, tileset);
    tilesets.push_back(std::move(entry));
  }
  out["tilesets"] = std::move(tilesets);
  json layers = json::array();
  // All tile layers come before all object groups, since the model keeps them in two lists without
  // a common order.
  for (const TileLayer& layer : map.tile_layers)
    layers.push_back({{"type", "tilelayer"},
                      {"id", layer.id},
                      {"name", layer.name},
                      {"width", layer.width},
                      {"height", layer.height},
                      {"x", 0},
                      {"y", 0},
                      {"opacity", 1},
                      {"visible", true},
                      {"data", layer.gids}});
  for (const ObjectGroup& group : map.object_groups) {
    json objects = json::array();
    for (const Object& object : group.objects) {
      json entry = {{"id", object.id},
                    {"name", object.name},
                    {"type", object.type},
                    {"x", number_value(object.x)},
                    {"y", number_value(object.y)},
                    {"width", number_value(object.width)},
                    {"height", number_value(object.height)},
                    {"rotation", 0},
                    {"visible", true}};
      // A gid of 0 means that the object shows no tile, so the member is left out.
      if (object.gid) entry["gid"] = object.gid;
      put_properties(entry, object.properties);
      objects.push_back(std::move(entry));
    }
    layers.push_back({{"type", "objectgroup"},
                      {"id", group.id},
                      {"name", group.name},
                      {"draworder", group.draworder},
                      {"x", 0},
                      {"y", 0},
                      {"opacity", 1},
                      {"visible", true},
                      {"objects", std::move(objects)}});
  }
  out["layers"] = std::move(layers);
  return text_of(out);
}

} // namespace tmx
