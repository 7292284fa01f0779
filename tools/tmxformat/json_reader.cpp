/*
 * Parses JSON text into a document tree and copies it member by member into the map model. The
 * small member readers check kind and presence, and the functions above them build properties,
 * tilesets, layers and objects from them. A place string travels down with the calls so that an
 * error can say where it arose; the first problem throws FormatError, so no half-read map is
 * returned. A tileset of a map is either read from the map's own text or fetched through the
 * loader, which can lead back into this reader for a JSON tileset.
 */
#include "tmxformat/json_reader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "tmxformat/map_formats.h"
#include "tmxformat/tile_data.h"

namespace tmx {

namespace {

using nlohmann::json;

json parse(std::string_view text, const std::string& place) {
  // The last argument turns the library's parse exceptions off: bad text gives a discarded value,
  // which becomes a FormatError below.
  json document = json::parse(text.begin(), text.end(), nullptr, false);
  if (document.is_discarded()) throw FormatError{place + ": not well-formed JSON"};
  if (!document.is_object()) throw FormatError{place + ": not a JSON object"};
  return document;
}

// A missing or null member takes the fallback; one of the wrong kind is refused.
std::string text_member(const json& object, const char* name, const std::string& place,
                        const char* fallback = "") {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return fallback;
  if (!found->is_string()) throw FormatError{place + ": " + name + " is not text"};
  return found->get<std::string>();
}

double number_member(const json& object, const char* name, const std::string& place,
                     double fallback = 0) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return fallback;
  // The refuse functions throw, so the code after such a call runs only for accepted values.
  if (!found->is_number() || !std::isfinite(found->get<double>()))
    refuse_not_number(place, name, found->dump());
  return found->get<double>();
}

// The fallback counts only when required is false; a required member that is missing or null is
// refused.
int int_member(const json& object, const char* name, const std::string& place, int fallback,
               bool required = false) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) {
    if (required) refuse_missing(place, name);
    return fallback;
  }
  // The test is on how the number is written, not on its value: 3.0 is stored as a floating-point
  // number and is refused like 3.5.
  if (!found->is_number_integer() || found->get<long long>() < std::numeric_limits<int>::min() ||
      found->get<long long>() > std::numeric_limits<int>::max())
    refuse_not_whole_number(place, name, found->dump());
  return found->get<int>();
}

bool bool_member(const json& object, const char* name, const std::string& place) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return false;
  if (!found->is_boolean()) throw FormatError{place + ": " + name + " is not true or false"};
  return found->get<bool>();
}

uint32_t gid_of(const json& value, const std::string& place) {
  // The parser stores integers without a minus sign as unsigned, so this test refuses negative
  // numbers, fractions and text alike. Values up to 4294967295 pass, because a gid may use its
  // highest bits as flags.
  if (!value.is_number_unsigned() ||
      value.get<unsigned long long>() > std::numeric_limits<uint32_t>::max())
    refuse_not_tile_number(place, value.dump());
  return value.get<uint32_t>();
}

// The pointer leads into the parsed document and is valid only while that document lives. A
// missing or null list gives nullptr, which the callers treat as an empty one.
const json* array_member(const json& object, const char* name, const std::string& place) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return nullptr;
  if (!found->is_array()) throw FormatError{place + ": " + name + " is not a list"};
  return &*found;
}

const json& object_in(const json& value, const std::string& place) {
  if (!value.is_object()) throw FormatError{place + ": an entry that is not a JSON object"};
  return value;
}

// Values as the TMX form writes them: text, whole numbers in decimal, true and false.
std::string value_text(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  // Fractions come here, and also lists and objects, which are kept as their JSON text.
  return value.dump();
}

// Entries keep their order, and repeated names are not merged. A missing type counts as "string",
// and a missing or null value leaves the property's value as it was constructed.
Properties read_properties(const json& parent, const std::string& place) {
  Properties properties;
  const json* list = array_member(parent, "properties", place);
  if (!list) return properties;
  for (const json& entry : *list) {
    const json& element = object_in(entry, place + " properties");
    Property property;
    property.name = text_member(element, "name", place);
    property.type = text_member(element, "type", place, "string");
    property.propertytype = text_member(element, "propertytype", place);
    const auto value = element.find("value");
    if (value != element.end() && !value->is_null()) property.value = value_text(*value);
    // An empty name is refused just like a missing one, since text_member returns the same empty
    // text for both.
    if (property.name.empty()) refuse_unnamed_property(place);
    properties.push_back(std::move(property));
  }
  return properties;
}

// An element without a picture gives an empty source and a size of 0 x 0, not an error.
Image read_image(const json& element, const std::string& place) {
  return {text_member(element, "image", place), int_member(element, "imagewidth", place, 0),
          int_member(element, "imageheight", place, 0)};
}

// Shared by tilesets embedded in a map and those in their own files. It leaves firstgid and source
// alone, as those belong to the map's reference to the tileset; the callers set them.
void read_tileset_body(const json& element, Tileset& tileset, const std::string& place) {
  tileset.name = text_member(element, "name", place);
  tileset.tilewidth = int_member(element, "tilewidth", place, 0);
  tileset.tileheight = int_member(element, "tileheight", place, 0);
  tileset.tilecount = int_member(element, "tilecount", place, 0);
  tileset.columns = int_member(element, "columns", place, 0);
  tileset.image = read_image(element, place);
  tileset.properties = read_properties(element, place);
  if (const json* tiles = array_member(element, "tiles", place)) {
    for (const json& entry : *tiles) {
      const json& child = object_in(entry, place + " tiles");
      Tile tile;
      // The id is read first because the place in later messages contains it, as in "tileset
      // 'trees' tile 12".
      tile.id = int_member(child, "id", place + " tile", 0, true);
      const std::string tile_place = place + " tile " + std::to_string(tile.id);
      if (tile.id < 0) refuse_negative_tile_id(tile_place);
      tile.image = read_image(child, tile_place);
      tile.properties = read_properties(child, tile_place);
      tileset.tiles.push_back(std::move(tile));
    }
  }
}

Tileset read_map_tileset(const json& element, const TilesetLoader& load_tileset) {
  Tileset tileset;
  const std::string source = text_member(element, "source", "a tileset of the map");
  const int firstgid = int_member(element, "firstgid", "a tileset of the map", 0, true);
  // Once this has passed, firstgid is at least 1, so the cast to unsigned below keeps its value.
  check_firstgid(firstgid);
  if (source.empty()) {
    read_tileset_body(element, tileset,
                      tileset_place(text_member(element, "name", "a tileset of the map")));
  } else {
    tileset = read_external_tileset(source, load_tileset, tileset_place(source));
  }
  // This has to follow both branches: the external one assigns a whole new tileset and would
  // overwrite a firstgid set earlier.
  tileset.firstgid = static_cast<uint32_t>(firstgid);
  return tileset;
}

TileLayer read_tile_layer(const json& element, bool infinite) {
  TileLayer layer;
  layer.id = int_member(element, "id", "a layer", 0);
  layer.name = text_member(element, "name", "a layer");
  const std::string place = layer_place(layer.name);
  layer.width = int_member(element, "width", place, 0, true);
  layer.height = int_member(element, "height", place, 0, true);
  // This return comes before the checks on size, chunks and data, so a layer of an infinite map
  // comes back with its name and size but no gids.
  if (infinite) return layer; // its data is in chunks, which the caller refuses
  check_layer_size(place, layer.width, layer.height);
  if (element.contains("chunks")) refuse_chunks(place);
  // The size check above has to come first: it rules out negative sides, which would turn into
  // huge values as size_t, and limits the product that is reserved further down.
  const size_t count = size_t(layer.width) * size_t(layer.height);
  const auto data = element.find("data");
  if (data == element.end() || data->is_null()) refuse_no_data(place);
  // Data as text is base64, packed as the compression member says, with a missing encoding taken
  // as base64. Data as a list holds one gid per cell.
  if (data->is_string()) {
    const std::string encoding = text_member(element, "encoding", place, "base64");
    if (encoding != "base64")
      throw FormatError{place + ": data as text in encoding '" + encoding + "'"};
    layer.gids = decode_tile_data(place, encoding, text_member(element, "compression", place),
                                  data->get<std::string>(), count);
    return layer;
  }
  if (!data->is_array())
    throw FormatError{place + ": data is neither a list of gids nor base64 text"};
  // Checked before any gid is read: a 3 x 2 layer needs exactly 6 entries, and a layer with no
  // cells needs an empty list.
  if (data->size() != count) refuse_tile_count(place, data->size(), count);
  layer.gids.reserve(count);
  for (const json& gid : *data) layer.gids.push_back(gid_of(gid, place));
  return layer;
}

ObjectGroup read_object_group(const json& element) {
  ObjectGroup group;
  group.id = int_member(element, "id", "an object layer", 0);
  group.name = text_member(element, "name", "an object layer");
  group.draworder = text_member(element, "draworder", "an object layer", "topdown");
  const json* objects = array_member(element, "objects", "object " + layer_place(group.name));
  if (!objects) return group;
  for (const json& entry : *objects) {
    const json& child = object_in(entry, "object " + layer_place(group.name));
    Object object;
    // Until the id is known, a message can only name the layer; after this line it names the
    // object by its id.
    object.id = int_member(child, "id", object_of_layer_place(group.name), 0);
    const std::string place = object_place(object.id);
    // The shape (rectangle, point, ellipse, ...) does not matter here: position and properties do.
    if (child.contains("template")) refuse_template(place);
    object.name = text_member(child, "name", place);
    object.type = text_member(child, "type", place);
    if (object.type.empty()) object.type = text_member(child, "class", place); // its later name
    const auto gid = child.find("gid");
    // Without a gid the object keeps the default of its type; a gid that is present must pass the
    // same test as one in a tile layer.
    if (gid != child.end() && !gid->is_null()) object.gid = gid_of(*gid, place);
    object.x = number_member(child, "x", place);
    object.y = number_member(child, "y", place);
    object.width = number_member(child, "width", place);
    object.height = number_member(child, "height", place);
    object.properties = read_properties(child, place);
    group.objects.push_back(std::move(object));
  }
  return group;
}

// Sorts the layers by kind into separate lists, each in document order, so how tile layers and
// object groups were interleaved is not kept. Image layers and groups are recorded by kind and
// name alone, and the layers inside a group are not visited. A layer without a type is refused as
// unknown.
void read_layers(const json& parent, Map& map) {
  const json* layers = array_member(parent, "layers", "map");
  if (!layers) return;
  for (const json& entry : *layers) {
    const json& child = object_in(entry, "map layers");
    const std::string kind = text_member(child, "type", "a layer");
    const std::string name = text_member(child, "name", "a layer");
    if (kind == "tilelayer")
      map.tile_layers.push_back(read_tile_layer(child, map.infinite));
    else if (kind == "objectgroup")
      map.object_groups.push_back(read_object_group(child));
    else if (kind == "imagelayer")
      map.other_layers.push_back({"image layer", name});
    else if (kind == "group")
      map.other_layers.push_back({"group", name});
    else
      throw FormatError{layer_place(name) + ": of unknown type '" + kind + "'"};
  }
}

} // namespace

Tileset read_json_tileset(std::string_view text, const std::string& place) {
  const json document = parse(text, place);
  // A tileset file may leave out its type, but a different type is refused. For a map the type is
  // required, as the fallback there is empty text.
  const std::string kind = text_member(document, "type", place, "tileset");
  if (kind != "tileset") refuse_not_tileset(place);
  Tileset tileset;
  read_tileset_body(document, tileset, place);
  return tileset;
}

Map read_json_map(std::string_view text, const TilesetLoader& load_tileset) {
  const json document = parse(text, "map");
  if (text_member(document, "type", "map") != "map") throw FormatError{"map: not a Tiled JSON map"};
  Map map;
  map.orientation = text_member(document, "orientation", "map", "orthogonal");
  map.renderorder = text_member(document, "renderorder", "map", "right-down");
  map.width = int_member(document, "width", "map", 0, true);
  map.height = int_member(document, "height", "map", 0, true);
  map.tilewidth = int_member(document, "tilewidth", "map", 0, true);
  map.tileheight = int_member(document, "tileheight", "map", 0, true);
  // Must be set before read_layers, which passes it to each tile layer to decide whether data is
  // expected.
  map.infinite = bool_member(document, "infinite", "map");
  map.backgroundcolor = text_member(document, "backgroundcolor", "map");
  map.nextlayerid = int_member(document, "nextlayerid", "map", 1);
  map.nextobjectid = int_member(document, "nextobjectid", "map", 1);
  map.properties = read_properties(document, "map");
  if (const json* tilesets = array_member(document, "tilesets", "map"))
    for (const json& entry : *tilesets)
      map.tilesets.push_back(read_map_tileset(object_in(entry, "map tilesets"), load_tileset));
  read_layers(document, map);
  return map;
}

} // namespace tmx
