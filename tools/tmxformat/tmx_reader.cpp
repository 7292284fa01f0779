/*
 * Builds Map and Tileset values from XML text with tinyxml2. read_map takes the root's attributes
 * and properties first, then the tilesets, then the layers, because reading a layer depends on the
 * infinite flag already stored in the map. The small attribute helpers share one policy: an absent
 * attribute gets a default or is refused if required, and a malformed one is refused with its
 * place. Each reader therefore works out its place text early and passes it down. Embedded
 * tilesets and tileset documents go through the same read_tileset_body.
 */
#include "tmxformat/tmx_reader.h"

#include <cmath>
#include <cstring>

#include <tinyxml2.h>

#include "tmxformat/map_formats.h"
#include "tmxformat/tile_data.h"

namespace tmx {

namespace {

using tinyxml2::XMLElement;

// The fallback stands in for an absent attribute only; one written as name="" yields the empty
// string.
std::string text_attribute(const XMLElement& element, const char* name, const char* fallback = "") {
  const char* value = element.Attribute(name);
  return value ? value : fallback;
}

// The fallback covers absence alone: a present value that does not parse is refused, not replaced
// by it. With required set the fallback is never used.
int int_attribute(const XMLElement& element, const char* name, const std::string& place,
                  int fallback, bool required = false) {
  if (!element.Attribute(name)) {
    if (required) refuse_missing(place, name);
    return fallback;
  }
  int value = 0;
  if (element.QueryIntAttribute(name, &value) != tinyxml2::XML_SUCCESS)
    refuse_not_whole_number(place, name, text_attribute(element, name));
  return value;
}

double number_attribute(const XMLElement& element, const char* name, const std::string& place) {
  if (!element.Attribute(name)) return 0;
  double value = 0;
  // The library's parser can accept "inf" and "nan", so finiteness is checked separately to keep
  // such values out of positions and sizes.
  if (element.QueryDoubleAttribute(name, &value) != tinyxml2::XML_SUCCESS || !std::isfinite(value))
    refuse_not_number(place, name, text_attribute(element, name));
  return value;
}

// An absent gid gives 0, which means an empty cell in a layer and an object without a tile in an
// object group. Flip bits stay in the value.
uint32_t gid_attribute(const XMLElement& element, const std::string& place) {
  if (!element.Attribute("gid")) return 0;
  unsigned value = 0;
  // The XML library reads "-3" as an unsigned number wrapped round: a sign is refused first,
  // as the JSON reader refuses it.
  const std::string text = text_attribute(element, "gid");
  if (text.find('-') != std::string::npos ||
      element.QueryUnsignedAttribute("gid", &value) != tinyxml2::XML_SUCCESS)
    refuse_not_tile_number(place, text);
  return value;
}

// Keeps file order and does not merge repeated names. A property with neither a value attribute
// nor text is kept with an empty value, but one without a name is refused.
Properties read_properties(const XMLElement& parent, const std::string& place) {
  Properties properties;
  const XMLElement* list = parent.FirstChildElement("properties");
  if (!list) return properties;
  for (const XMLElement* element = list->FirstChildElement("property"); element;
       element = element->NextSiblingElement("property")) {
    Property property;
    property.name = text_attribute(*element, "name");
    property.type = text_attribute(*element, "type", "string");
    property.propertytype = text_attribute(*element, "propertytype");
    // Multi-line strings are the element's text instead of a value attribute.
    if (element->Attribute("value"))
      property.value = text_attribute(*element, "value");
    else if (element->GetText())
      property.value = element->GetText();
    if (property.name.empty()) refuse_unnamed_property(place);
    properties.push_back(std::move(property));
  }
  return properties;
}

// Takes a pointer so callers can pass the result of FirstChildElement directly. No element gives
// an Image with an empty source, which is how the model marks an image collection.
Image read_image(const XMLElement* element, const std::string& place) {
  Image image;
  if (!element) return image;
  image.source = text_attribute(*element, "source");
  image.width = int_attribute(*element, "width", place, 0);
  image.height = int_attribute(*element, "height", place, 0);
  return image;
}

// Elements belong to the document, so the caller owns it and must keep it alive while it walks the
// tree.
tinyxml2::XMLDocument& parse(tinyxml2::XMLDocument& document, std::string_view text,
                             const std::string& place) {
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
    throw FormatError{place + ": not well-formed XML (line " +
                      std::to_string(document.ErrorLineNum()) + ")"};
  return document;
}

// Fills in what a tileset element itself describes and leaves firstgid and source alone, since
// those belong to the map's reference to it.
void read_tileset_body(const XMLElement& element, Tileset& tileset, const std::string& place) {
  tileset.name = text_attribute(element, "name");
  tileset.tilewidth = int_attribute(element, "tilewidth", place, 0);
  tileset.tileheight = int_attribute(element, "tileheight", place, 0);
  tileset.tilecount = int_attribute(element, "tilecount", place, 0);
  tileset.columns = int_attribute(element, "columns", place, 0);
  tileset.image = read_image(element.FirstChildElement("image"), place);
  tileset.properties = read_properties(element, place);
  for (const XMLElement* child = element.FirstChildElement("tile"); child;
       child = child->NextSiblingElement("tile")) {
    Tile tile;
    // The id is read before anything else in the tile because the later messages name the tile by
    // it, as in "tileset 'ground' tile 7".
    tile.id = int_attribute(*child, "id", place + " tile", 0, true);
    const std::string tile_place = place + " tile " + std::to_string(tile.id);
    if (tile.id < 0) refuse_negative_tile_id(tile_place);
    tile.image = read_image(child->FirstChildElement("image"), tile_place);
    tile.properties = read_properties(*child, tile_place);
    tileset.tiles.push_back(std::move(tile));
  }
}

Tileset read_map_tileset(const XMLElement& element, const TilesetLoader& load_tileset) {
  Tileset tileset;
  const std::string source = text_attribute(element, "source");
  // The place is generic here because a reference to an external file may carry no name.
  const int firstgid = int_attribute(element, "firstgid", "a tileset of the map", 0, true);
  check_firstgid(firstgid);
  if (source.empty()) {
    const std::string place = tileset_place(text_attribute(element, "name"));
    read_tileset_body(element, tileset, place);
  } else {
    tileset = read_external_tileset(source, load_tileset, tileset_place(source));
  }
  // Set last because the external branch replaces the whole tileset, which would wipe an earlier
  // value. The cast cannot wrap, as check_firstgid has refused numbers below 1.
  tileset.firstgid = static_cast<uint32_t>(firstgid);
  return tileset;
}

// Gids are returned row by row, width * height of them, except for an infinite map, where they
// stay empty.
TileLayer read_tile_layer(const XMLElement& element, bool infinite) {
  TileLayer layer;
  layer.id = int_attribute(element, "id", "a layer", 0);
  layer.name = text_attribute(element, "name");
  const std::string place = layer_place(layer.name);
  layer.width = int_attribute(element, "width", place, 0, true);
  layer.height = int_attribute(element, "height", place, 0, true);
  if (infinite) return layer; // its data is in chunks, which the caller refuses
  // Must come before the multiplication: a negative side cast to size_t would become a huge count,
  // and that count sizes the buffers used in decoding.
  check_layer_size(place, layer.width, layer.height);
  const size_t count = size_t(layer.width) * size_t(layer.height);
  const XMLElement* data = element.FirstChildElement("data");
  if (!data) refuse_no_data(place);
  if (data->FirstChildElement("chunk")) refuse_chunks(place);
  const std::string encoding = text_attribute(*data, "encoding");
  if (encoding.empty()) {
    // The old XML form: one <tile gid="..."/> per cell.
    for (const XMLElement* tile = data->FirstChildElement("tile"); tile;
         tile = tile->NextSiblingElement("tile")) {
      // Stops at the first surplus element, so the vector never exceeds count. A tile element
      // without a gid still fills its cell, with 0.
      if (layer.gids.size() == count)
        throw FormatError{place + ": more than " + std::to_string(count) + " tiles in the data"};
      layer.gids.push_back(gid_attribute(*tile, place));
    }
    if (layer.gids.size() != count) refuse_tile_count(place, layer.gids.size(), count);
    return layer;
  }
  // GetText gives null for an element without text. Passing "" instead lets decode_tile_data
  // report 0 tiles against the layer's count, or accept it for a layer with no cells.
  const char* text = data->GetText();
  layer.gids = decode_tile_data(place, encoding, text_attribute(*data, "compression"),
                                text ? text : "", count);
  return layer;
}

// Objects keep their file order. An object's id is read first, with the layer as its place,
// because only then can messages name the object itself.
ObjectGroup read_object_group(const XMLElement& element) {
  ObjectGroup group;
  group.id = int_attribute(element, "id", "an object layer", 0);
  group.name = text_attribute(element, "name");
  group.draworder = text_attribute(element, "draworder", "topdown");
  for (const XMLElement* child = element.FirstChildElement("object"); child;
       child = child->NextSiblingElement("object")) {
    Object object;
    object.id = int_attribute(*child, "id", object_of_layer_place(group.name), 0);
    const std::string place = object_place(object.id);
    // The shape (rectangle, point, ellipse, ...) does not matter here: position and properties do.
    if (child->Attribute("template")) refuse_template(place);
    object.name = text_attribute(*child, "name");
    object.type = text_attribute(*child, "type");
    object.gid = gid_attribute(*child, place);
    object.x = number_attribute(*child, "x", place);
    object.y = number_attribute(*child, "y", place);
    object.width = number_attribute(*child, "width", place);
    object.height = number_attribute(*child, "height", place);
    object.properties = read_properties(*child, place);
    group.objects.push_back(std::move(object));
  }
  return group;
}

// Sorts the layers into separate lists, each in file order; how tile layers and object groups
// interleave is not recorded. The contents of a group are not visited, only its name is kept.
// Other elements, such as properties and tilesets, are skipped because read_map handles them.
void read_layers(const XMLElement& parent, Map& map) {
  for (const XMLElement* child = parent.FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    const char* name = child->Name();
    if (std::strcmp(name, "layer") == 0)
      map.tile_layers.push_back(read_tile_layer(*child, map.infinite));
    else if (std::strcmp(name, "objectgroup") == 0)
      map.object_groups.push_back(read_object_group(*child));
    else if (std::strcmp(name, "imagelayer") == 0)
      map.other_layers.push_back({"image layer", text_attribute(*child, "name")});
    else if (std::strcmp(name, "group") == 0)
      map.other_layers.push_back({"group", text_attribute(*child, "name")});
  }
}

} // namespace

// The result has the default firstgid of 1 and an empty source; a caller that places the tileset
// in a map has to set what applies.
Tileset read_tileset(std::string_view text, const std::string& place) {
  tinyxml2::XMLDocument document;
  parse(document, text, place);
  const XMLElement* root = document.RootElement();
  // The root can be missing even after a successful parse, so it is tested before its name is
  // compared.
  if (!root || std::strcmp(root->Name(), "tileset") != 0) refuse_not_tileset(place);
  Tileset tileset;
  read_tileset_body(*root, tileset, place);
  return tileset;
}

Map read_map(std::string_view text, const TilesetLoader& load_tileset) {
  tinyxml2::XMLDocument document;
  parse(document, text, "map");
  const XMLElement* root = document.RootElement();
  if (!root || std::strcmp(root->Name(), "map") != 0) throw FormatError{"map: not a TMX map"};
  Map map;
  map.orientation = text_attribute(*root, "orientation", "orthogonal");
  map.renderorder = text_attribute(*root, "renderorder", "right-down");
  map.width = int_attribute(*root, "width", "map", 0, true);
  map.height = int_attribute(*root, "height", "map", 0, true);
  map.tilewidth = int_attribute(*root, "tilewidth", "map", 0, true);
  map.tileheight = int_attribute(*root, "tileheight", "map", 0, true);
  // Any non-zero number counts as infinite. This must be set before read_layers, which passes it
  // on to each tile layer.
  map.infinite = int_attribute(*root, "infinite", "map", 0) != 0;
  map.backgroundcolor = text_attribute(*root, "backgroundcolor");
  map.nextlayerid = int_attribute(*root, "nextlayerid", "map", 1);
  map.nextobjectid = int_attribute(*root, "nextobjectid", "map", 1);
  map.properties = read_properties(*root, "map");
  for (const XMLElement* child = root->FirstChildElement("tileset"); child;
       child = child->NextSiblingElement("tileset"))
    map.tilesets.push_back(read_map_tileset(*child, load_tileset));
  read_layers(*root, map);
  return map;
}

} // namespace tmx
