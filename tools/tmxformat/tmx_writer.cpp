/*
 * Streams a Map or a Tileset into an XMLPrinter and returns the text. The printer writes as it
 * goes, so an element's attributes must be pushed before its first child or text, and each
 * OpenElement needs its CloseElement. That fixes the order of the steps throughout. Several values
 * are left out when they equal the default that the TMX reader fills in, which keeps the output
 * short without changing what is read back. write_map and write_tileset share write_tileset_body
 * for embedded and standalone tilesets.
 */
#include "tmxformat/tmx_writer.h"

#include <cmath>
#include <cstdio>

#include <tinyxml2.h>

#include "tmxformat/tile_data.h"

namespace tmx {

namespace {

constexpr const char* FORMAT_VERSION = "1.8";

using tinyxml2::XMLPrinter;

// Whole numbers without a fraction, others with as many digits as they need.
std::string number_text(double value) {
  // 32.0 becomes "32" and 2.5 stays "2.5". The limit keeps the cast within long long, as
  // converting a larger double could be undefined; such values take the path below.
  if (std::floor(value) == value && std::fabs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  // 17 significant digits are enough to read the same double back, though 0.1 then appears as
  // 0.10000000000000001. The longest result, with sign, point and exponent, is 24 characters and
  // fits the buffer.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// Writes nothing for an empty list, so no bare properties element appears. Being a child element,
// it must follow the parent's last attribute.
void write_properties(XMLPrinter& out, const Properties& properties) {
  if (properties.empty()) return;
  out.OpenElement("properties");
  for (const Property& property : properties) {
    out.OpenElement("property");
    out.PushAttribute("name", property.name.c_str());
    // "string" is what the reader assumes when the type is absent, so it is left out.
    if (property.type != "string") out.PushAttribute("type", property.type.c_str());
    if (!property.propertytype.empty())
      out.PushAttribute("propertytype", property.propertytype.c_str());
    out.PushAttribute("value", property.value.c_str());
    out.CloseElement();
  }
  out.CloseElement();
}

void write_image(XMLPrinter& out, const Image& image) {
  out.OpenElement("image");
  out.PushAttribute("source", image.source.c_str());
  out.PushAttribute("width", image.width);
  out.PushAttribute("height", image.height);
  out.CloseElement();
}

// Begins with attributes, so it must be called while the caller's tileset element is open and has
// no children yet. The caller also closes that element.
void write_tileset_body(XMLPrinter& out, const Tileset& tileset) {
  out.PushAttribute("name", tileset.name.c_str());
  out.PushAttribute("tilewidth", tileset.tilewidth);
  out.PushAttribute("tileheight", tileset.tileheight);
  out.PushAttribute("tilecount", tileset.tilecount);
  out.PushAttribute("columns", tileset.columns);
  // An empty image source is the model's mark for a collection; in that case the pictures are
  // written under the individual tiles instead.
  const bool collection = tileset.image.source.empty();
  if (collection) {
    // Pictures of different sizes: each drawn at its own size, not stretched to a grid.
    out.OpenElement("grid");
    out.PushAttribute("orientation", "orthogonal");
    out.PushAttribute("width", 1);
    out.PushAttribute("height", 1);
    out.CloseElement();
  }
  write_properties(out, tileset.properties);
  if (!collection) write_image(out, tileset.image);
  for (const Tile& tile : tileset.tiles) {
    out.OpenElement("tile");
    out.PushAttribute("id", tile.id);
    write_properties(out, tile.properties);
    // A tile in a single-image tileset may be listed just for its properties and has no picture of
    // its own.
    if (!tile.image.source.empty()) write_image(out, tile.image);
    out.CloseElement();
  }
}

} // namespace

// Writes neither firstgid nor source, since both depend on the map that refers to the tileset.
std::string write_tileset(const Tileset& tileset) {
  XMLPrinter out;
  // The two flags ask for no byte order mark but for an XML declaration.
  out.PushHeader(false, true);
  out.OpenElement("tileset");
  out.PushAttribute("version", FORMAT_VERSION);
  write_tileset_body(out, tileset);
  out.CloseElement();
  // CStr points into the printer's own buffer; the return type copies it into a string before the
  // printer is destroyed.
  return out.CStr();
}

// Tilesets come before layers, then all tile layers, then all object groups, each list in its
// stored order.
std::string write_map(const Map& map) {
  XMLPrinter out;
  out.PushHeader(false, true);
  out.OpenElement("map");
  out.PushAttribute("version", FORMAT_VERSION);
  out.PushAttribute("orientation", map.orientation.c_str());
  out.PushAttribute("renderorder", map.renderorder.c_str());
  out.PushAttribute("width", map.width);
  out.PushAttribute("height", map.height);
  out.PushAttribute("tilewidth", map.tilewidth);
  out.PushAttribute("tileheight", map.tileheight);
  out.PushAttribute("infinite", map.infinite ? 1 : 0);
  if (!map.backgroundcolor.empty())
    out.PushAttribute("backgroundcolor", map.backgroundcolor.c_str());
  out.PushAttribute("nextlayerid", map.nextlayerid);
  out.PushAttribute("nextobjectid", map.nextobjectid);
  write_properties(out, map.properties);
  for (const Tileset& tileset : map.tilesets) {
    out.OpenElement("tileset");
    out.PushAttribute("firstgid", tileset.firstgid);
    // A tileset with a source is reduced to firstgid and that reference. Changes to its name,
    // tiles or properties do not reach the map's text and have to be saved through write_tileset.
    if (!tileset.source.empty())
      out.PushAttribute("source", tileset.source.c_str());
    else
      write_tileset_body(out, tileset);
    out.CloseElement();
  }
  for (const TileLayer& layer : map.tile_layers) {
    out.OpenElement("layer");
    out.PushAttribute("id", layer.id);
    out.PushAttribute("name", layer.name.c_str());
    out.PushAttribute("width", layer.width);
    out.PushAttribute("height", layer.height);
    out.OpenElement("data");
    out.PushAttribute("encoding", "csv");
    // The text brings its own line breaks, one before the first row and one after each row, so the
    // rows start at the left margin.
    out.PushText(encode_csv(layer.gids, layer.width).c_str());
    // The compact close adds no line break or indentation, so the element holds just what
    // encode_csv returned.
    out.CloseElement(true);
    out.CloseElement();
  }
  for (const ObjectGroup& group : map.object_groups) {
    out.OpenElement("objectgroup");
    out.PushAttribute("id", group.id);
    out.PushAttribute("name", group.name.c_str());
    if (group.draworder != "topdown") out.PushAttribute("draworder", group.draworder.c_str());
    for (const Object& object : group.objects) {
      out.OpenElement("object");
      out.PushAttribute("id", object.id);
      // Empty names and types, gid 0 and zero sizes are omitted because the reader turns their
      // absence into the same values. The position is written even when it is 0.
      if (!object.name.empty()) out.PushAttribute("name", object.name.c_str());
      if (!object.type.empty()) out.PushAttribute("type", object.type.c_str());
      if (object.gid) out.PushAttribute("gid", object.gid);
      out.PushAttribute("x", number_text(object.x).c_str());
      out.PushAttribute("y", number_text(object.y).c_str());
      // Sizes go through number_text as the position does, so 16.0 is written as "16" and
      // fractions survive a round trip.
      if (object.width) out.PushAttribute("width", number_text(object.width).c_str());
      if (object.height) out.PushAttribute("height", number_text(object.height).c_str());
      write_properties(out, object.properties);
      out.CloseElement();
    }
    out.CloseElement();
  }
  out.CloseElement();
  return out.CStr();
}

} // namespace tmx
