#include "leveltool/tmx_import.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "model/actor_names.h"
#include "leveltool/level_naming.h"
#include "leveltool/level_source.h"
#include "leveltool/map_layout.h"
#include "leveltool/tile_mapping.h"
#include "leveltool/tiled_project.h"
#include "model/globals.h"
#include "model/level_format.h"
#include "platform/files.h"
#include "tmxformat/map_formats.h"
#include "tmxformat/map_refusals.h"

namespace leveltools {

namespace {

// UNKNOWN also covers a tileset that claims a known role but has the wrong shape, so its tiles are
// refused instead of being read under wrong numbers.
enum class Role { UNKNOWN, SOLID, MASKED, ACTORS };

// Far above any map of a level (a few megabytes even with every actor a level can hold).
constexpr uintmax_t MAX_MAP_FILE_BYTES = uintmax_t{256} << 20;

using tmx::layer_place;
using tmx::quoted;
std::string cell_text(long long x, long long y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// A tileset is known by what it says it is and whether its shape fits, whatever its file.
Role role_of(const tmx::Tileset& tileset) {
  const tmx::Property* role = tmx::find_property(tileset.properties, SET_PROPERTY);
  if (!role) return Role::UNKNOWN;
  const bool cells = tileset.tilewidth == CELL_PIXELS && tileset.tileheight == CELL_PIXELS &&
                     !tileset.image.source.empty();
  if (role->value == SOLID_SET && cells && tileset.tilecount == SOLID_TILE_COUNT)
    return Role::SOLID;
  if (role->value == MASKED_SET && cells && tileset.tilecount == MASKED_TILE_COUNT)
    return Role::MASKED;
  if (role->value == ACTOR_SET && tileset.image.source.empty()) return Role::ACTORS;
  return Role::UNKNOWN;
}

// The tileset pointer points into the map given to find_tile, so a TileRef must not outlive that
// map.
struct TileRef {
  const tmx::Tileset* tileset = nullptr; // nullptr: no tileset holds the gid
  Role role = Role::UNKNOWN;
  int id = 0;
};

TileRef find_tile(const tmx::Map& map, uint32_t gid) {
  TileRef ref;
  for (const tmx::Tileset& tileset : map.tilesets)
    if (tileset.firstgid <= gid && (!ref.tileset || tileset.firstgid > ref.tileset->firstgid))
      ref.tileset = &tileset;
  if (!ref.tileset) return ref;
  ref.role = role_of(*ref.tileset);
  ref.id = int(gid - ref.tileset->firstgid);
  return ref;
}

std::string tileset_name(const TileRef& ref) {
  return ref.tileset ? tmx::tileset_place(ref.tileset->name) : "no tileset";
}

void check_map_shape(const tmx::Map& map) {
  if (map.orientation != "orthogonal")
    throw ToolError{"map: orientation " + map.orientation + ", not orthogonal"};
  if (map.infinite) throw ToolError{"map: an infinite map; a level is finite"};
  if (map.tilewidth != CELL_PIXELS || map.tileheight != CELL_PIXELS)
    throw ToolError{"map: tiles of " + std::to_string(map.tilewidth) + " x " +
                    std::to_string(map.tileheight) + " pixels, not 8 x 8"};
  if (map.width != 64 && map.width != 128 && map.width != 256 && map.width != 512)
    throw ToolError{"map: width " + std::to_string(map.width) + " is not one of 64, 128, 256, 512"};
  const int height = tavix::level_height(uint16_t(map.width));
  if (map.height != height)
    throw ToolError{"map: height " + std::to_string(map.height) + " does not fit width " +
                    std::to_string(map.width) + " (it must be " + std::to_string(height) + ")"};
  if (!map.other_layers.empty())
    throw ToolError{map.other_layers.front().kind + " " + quoted(map.other_layers.front().name) +
                    ": a level has one tile layer and object layers only"};
  if (map.tile_layers.size() != 1)
    throw ToolError{"map: " + std::to_string(map.tile_layers.size()) +
                    " tile layers, a level has exactly one"};
  const tmx::TileLayer& layer = map.tile_layers.front();
  if (layer.width != map.width || layer.height != map.height)
    throw ToolError{layer_place(layer.name) + ": " + std::to_string(layer.width) + " x " +
                    std::to_string(layer.height) + " cells, the map has " +
                    std::to_string(map.width) + " x " + std::to_string(map.height)};
}

// The int of earlier exports, or the drop-down's text of any episode ("bdforest.mni",
// "code 199").
uint8_t code_property(const tmx::Map& map, const char* name,
                      std::optional<uint8_t> (*code_of)(const std::string&)) {
  const tmx::Property* property = tmx::find_property(map.properties, name);
  if (property && property->type == "string") {
    const auto code = code_of(property->value);
    if (!code)
      throw ToolError{
          "map property " + quoted(name) + ": " + quoted(property->value) +
          " is no entry of the project's drop-downs, nor 'code N' with N from 0 to 255"};
    return *code;
  }
  const auto value = tmx::int_property(map.properties, name);
  if (!value || *value < 0 || *value > 255)
    throw ToolError{"map property " + quoted(name) +
                    ": needs to be an int property of 0 to 255 or a file name of the drop-down"};
  return static_cast<uint8_t>(*value);
}

// The tile a layer cell shows, nullopt for an empty cell.
std::optional<CellTile> layer_tile(const tmx::Map& map, const std::string& place, uint32_t gid) {
  if (gid & tmx::GID_FLAGS)
    throw ToolError{place + ": the tile is flipped or rotated, which a level cannot show"};
  if (gid == 0) return std::nullopt;
  const TileRef ref = find_tile(map, gid);
  if (ref.role == Role::SOLID && ref.id < SOLID_TILE_COUNT) return CellTile{TileSet::SOLID, ref.id};
  if (ref.role == Role::MASKED && ref.id < MASKED_TILE_COUNT)
    return CellTile{TileSet::MASKED, ref.id};
  throw ToolError{place + ": tile " + std::to_string(gid) + " is from an unknown tileset (" +
                  tileset_name(ref) + "), not the solid or masked tiles"};
}

// Values kept for cells the grid cannot show; each applies while its cell still shows the
// tile exported for it.
void apply_cell_values(const tmx::Map& map, const std::vector<std::optional<CellTile>>& shown,
                       std::array<uint16_t, tavix::MAP_CELLS>& cells) {
  const tmx::Property* property = tmx::find_property(map.properties, CELL_VALUES_PROPERTY);
  if (!property) return;
  const std::string place = "map property " + quoted(CELL_VALUES_PROPERTY);
  std::istringstream items(property->value);
  std::string item;
  while (items >> item) {
    long long x = 0, y = 0, value = 0;
    char comma = 0, equals = 0, rest = 0;
    std::istringstream parts(item);
    if (!(parts >> x >> comma >> y >> equals >> value) || comma != ',' || equals != '=' ||
        (parts >> rest))
      throw ToolError{place + ": '" + item + "' is not x,y=value"};
    if (x < 0 || y < 0 || x >= map.width || y >= map.height ||
        y * map.width + x >= tavix::MAP_CELLS)
      throw ToolError{place + ": cell " + cell_text(x, y) + " is not a stored cell of the map"};
    if (value < 0 || value > 0xFFFF)
      throw ToolError{place + ": value " + std::to_string(value) + " is not a 16-bit word"};
    const size_t index = size_t(y * map.width + x);
    if (shown[index] == drawn_tile(uint16_t(value))) cells[index] = uint16_t(value);
  }
}

// Far positions are held at a distance that is still outside every map, so that converting
// them to a whole number stays defined.
long long nearest_cell(double pixels) {
  constexpr double far_cells = 1e9;
  return static_cast<long long>(
      std::clamp(std::floor(pixels / CELL_PIXELS + 0.5), -far_cells, far_cells));
}

int16_t type_by_name(const std::string& name, const std::string& place) {
  const auto type = tavix::actor_type_by_name(name);
  if (!type)
    throw ToolError{place + ": no actor type is named " + quoted(name) +
                    " (`tavix-level types` lists the names)"};
  return *type;
}

// One of the three places an object's actor type shows in Tiled, and what it says there.
struct TypeClaim {
  const char* where;             // "type property", "object type", "name"
  std::string text;              // as written; empty: it says nothing
  std::optional<long long> type; // the type it names; nullopt: a text that names none
  bool by_number = false;        // an int property, not a name
  bool said() const { return type || !text.empty(); }
  bool same(const TypeClaim& other) const {
    return type ? type == other.type : !other.type && lower_case(text) == lower_case(other.text);
  }
};

TypeClaim property_claim(const tmx::Object& object) {
  const tmx::Property* own = tmx::find_property(object.properties, TYPE_PROPERTY);
  if (!own) return {"type property", "", std::nullopt};
  if (own->type == "string")
    return {"type property", own->value, tavix::actor_type_by_name(own->value)};
  const auto number = tmx::int_property(object.properties, TYPE_PROPERTY);
  return {"type property", own->value.empty() ? "?" : own->value, number, true};
}

TypeClaim name_claim(const char* where, const std::string& text) {
  return {where, text,
          text.empty() ? std::nullopt : std::optional<long long>(tavix::actor_type_by_name(text))};
}

std::string claim_text(const TypeClaim& claim) {
  return std::string(claim.where) + " " + quoted(claim.text);
}

// Export writes the actor's type three times: the property `type` (the drop-down), the object
// type and the name, which is what Tiled's window shows of an object. An edit of any one of
// them counts: of the three, the one that differs from the other two is the user's. What no
// single edit explains is refused. Without any, an actor placed from the tileset takes its
// tile's type. `retyped_by` tells where the winning type came from when it overrode the property.
long long actor_type_of(const tmx::Object& object, const tmx::Tile* tile, const std::string& place,
                        std::string& retyped_by) {
  TypeClaim claims[] = {property_claim(object), name_claim("object type", object.type),
                        name_claim("name", object.name)};
  // A type without a row in the table has no name: export leaves its Type and Name empty, and
  // there they say what the property says.
  if (claims[0].type && tavix::actor_type_name(int(*claims[0].type)).empty())
    for (TypeClaim* claim : {&claims[1], &claims[2]})
      if (!claim->said()) claim->type = claims[0].type;
  std::vector<const TypeClaim*> said;
  for (const TypeClaim& claim : claims)
    if (claim.said()) said.push_back(&claim);
  const TypeClaim* chosen = nullptr;
  if (said.empty()) {
    if (tile) {
      const auto type = tmx::int_property(tile->properties, TYPE_PROPERTY);
      if (type) return *type;
      if (const tmx::Property* named = tmx::find_property(tile->properties, TYPE_PROPERTY))
        return type_by_name(named->value, place);
    }
    throw ToolError{
        place +
        ": no actor type: an int property 'type', or a type's name as a string property 'type', "
        "its object type or its name, names it"};
  }
  const bool all_same = std::all_of(
      said.begin(), said.end(), [&](const TypeClaim* claim) { return claim->same(*said.front()); });
  if (all_same)
    chosen = said.front();
  else if (said.size() == 3) {
    for (size_t odd = 0; odd < 3; ++odd)
      if (said[(odd + 1) % 3]->same(*said[(odd + 2) % 3])) chosen = said[odd];
  }
  if (!chosen) {
    std::string told;
    for (size_t i = 0; i < said.size(); ++i)
      told += (i == 0 ? "" : i + 1 == said.size() ? " and " : ", ") + claim_text(*said[i]);
    throw ToolError{place + ": its " + told + " name different actor types; make them agree"};
  }
  if (!chosen->type) {
    if (chosen == &claims[0] && chosen->by_number)
      throw ToolError{place + ": the type property " + quoted(chosen->text) + " is no actor type"};
    type_by_name(chosen->text, place); // throws, naming it
  }
  if (chosen != &claims[0] && claims[0].said() && !claims[0].same(*chosen))
    retyped_by = chosen->where;
  return *chosen->type;
}

tavix::ACTORRECORD actor_of(const tmx::Map& map, const tmx::Object& object,
                            std::vector<std::string>* notes) {
  const std::string place = "object " + std::to_string(object.id);
  if (object.gid & tmx::GID_FLAGS)
    throw ToolError{place + ": the tile is flipped or rotated, which a level cannot show"};
  const tmx::Tile* tile = nullptr;
  if (object.gid) {
    const TileRef ref = find_tile(map, object.gid);
    if (ref.role == Role::ACTORS) tile = ref.tileset->find_tile(ref.id);
    if (!tile)
      throw ToolError{place + ": tile " + std::to_string(object.gid) +
                      " is not an actor picture (" + tileset_name(ref) + ")"};
  }
  std::string retyped_by;
  const long long type = actor_type_of(object, tile, place, retyped_by);
  if (type < 0 || type > INT16_MAX)
    throw ToolError{place + ": type " + std::to_string(type) + " is not 0 to 32767"};
  if (!retyped_by.empty() && notes)
    notes->push_back(place + ": retyped to " + actor_type_label(int(type)) + " by its " +
                     retyped_by);
  // A tile object stands on its picture's bottom-left corner; the picture knows where the
  // actor's cell lies in it. Any other object stands on its cell's top-left corner.
  long long x = nearest_cell(object.x), y = nearest_cell(object.y);
  if (tile) {
    const auto anchor_x = tmx::int_property(tile->properties, ANCHOR_X_PROPERTY);
    const auto anchor_y = tmx::int_property(tile->properties, ANCHOR_Y_PROPERTY);
    if (!anchor_x || !anchor_y || std::llabs(*anchor_x) > 64 || std::llabs(*anchor_y) > 64)
      throw ToolError{place + ": its actor picture has no anchor_x and anchor_y"};
    x += *anchor_x;
    y -= *anchor_y;
  }
  if (x < 0 || y < 0 || x >= map.width || y >= map.height)
    throw ToolError{place + ": cell " + cell_text(x, y) + " is outside the map"};
  return {static_cast<int16_t>(type), static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

} // namespace

std::vector<uint8_t> level_from_map(const tmx::Map& map, std::vector<std::string>* notes) {
  check_map_shape(map);
  tavix::LEVELHEADER header;
  header.XLENGTH = uint16_t(map.width);
  header.YLENGTH = uint16_t(map.height);
  header.BACKGROUND = code_property(map, BACKGROUND_PROPERTY, background_code_of);
  header.MUSIC = code_property(map, MUSIC_PROPERTY, music_code_of);

  const tmx::TileLayer& layer = map.tile_layers.front();
  std::array<uint16_t, tavix::MAP_CELLS> cells{};
  std::vector<std::optional<CellTile>> shown(layer.gids.size());
  for (size_t index = 0; index < layer.gids.size(); ++index) {
    const std::string place = layer_place(layer.name) + " cell " +
                              cell_text(index % size_t(map.width), index / size_t(map.width));
    shown[index] = layer_tile(map, place, layer.gids[index]);
    // An empty cell is value 0; the grid's last cell has no storage and is dropped.
    if (index < size_t(tavix::MAP_CELLS) && shown[index]) cells[index] = tile_value(*shown[index]);
  }
  apply_cell_values(map, shown, cells);

  std::vector<tavix::ACTORRECORD> actors(1);
  for (const tmx::ObjectGroup& group : map.object_groups) {
    for (const tmx::Object& object : group.objects) {
      if (actors.size() > size_t(tavix::MAX_SAVED_ACTORS))
        throw ToolError{"object " + std::to_string(object.id) + ": more actors than the " +
                        std::to_string(tavix::MAX_SAVED_ACTORS) + " a level can hold"};
      actors.push_back(actor_of(map, object, notes));
    }
  }
  return tavix::encode_level_file(header, actors, int(actors.size() - 1), cells);
}

std::vector<uint8_t> level_from_tmx_text(std::string_view text,
                                         const tmx::TilesetLoader& load_tileset,
                                         std::vector<std::string>* notes) {
  try {
    return level_from_map(tmx::read_any_map(text, load_tileset), notes);
  } catch (const tmx::FormatError& error) {
    throw ToolError{error.message};
  }
}

std::optional<std::string> read_map_text(const std::filesystem::path& file, std::string* failure) {
  // Only regular files of a sane size, read without waiting: a map may name any path as its
  // tileset, and a device or a FIFO there must not hang or exhaust the tool.
  const platform::FileRead read = platform::file_read_regular(file, MAX_MAP_FILE_BYTES + 1);
  const std::string why =
      read.bytes.size() > MAX_MAP_FILE_BYTES ? "larger than a map can be" : read.failure;
  if (failure != nullptr) *failure = why;
  if (!why.empty()) return std::nullopt;
  return std::string(read.bytes.begin(), read.bytes.end());
}

std::vector<uint8_t> level_from_tmx_file(const std::filesystem::path& path,
                                         std::vector<std::string>* notes) {
  std::string failure;
  const auto text = read_map_text(path, &failure);
  if (!text) throw ToolError{"cannot read " + path.u8string() + ": " + failure};
  const std::filesystem::path dir = path.parent_path();
  return level_from_tmx_text(
      *text, [&](const std::string& source) { return read_map_text(dir / source); }, notes);
}

} // namespace leveltools
