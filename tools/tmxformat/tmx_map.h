#pragma once
// A tile map as a TMX file holds it: the parts this project reads and writes. Gids keep their
// flip bits; what they mean is the reader's caller's business.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tmx {

struct Property {
  std::string name;
  std::string type; // "string" when the file gives none
  std::string value;
  std::string propertytype = {}; // the custom type (an enum of the project) it shows as, or empty
};
using Properties = std::vector<Property>;

// The property of that name, or nullptr.
const Property* find_property(const Properties& properties, const std::string& name);
// Its value when it is an integer property ("int" type) whose value is a whole number in
// range; nullopt otherwise.
std::optional<long long> int_property(const Properties& properties, const std::string& name);

struct Image {
  std::string source; // as written in the file, relative to the file that holds it
  int width = 0;
  int height = 0;
};

struct Tile {
  int id = 0;
  Image image; // only in image-collection tilesets
  Properties properties;
};

struct Tileset {
  uint32_t firstgid = 1;
  std::string source; // the TSX file it came from, empty when embedded
  std::string name;
  int tilewidth = 0;
  int tileheight = 0;
  int tilecount = 0;
  int columns = 0;
  Image image; // empty source for an image collection
  Properties properties;
  std::vector<Tile> tiles; // tiles with their own image or properties, ascending id

  const Tile* find_tile(int id) const;
};

// Flip and rotation flags in the top bits of a gid.
constexpr uint32_t GID_FLAGS = 0xF0000000u;

struct TileLayer {
  int id = 0;
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> gids; // row by row, width * height
};

struct Object {
  int id = 0;
  std::string name;
  std::string type; // the object type Tiled shows and filters by
  uint32_t gid = 0; // 0: not a tile object
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  Properties properties;
};

struct ObjectGroup {
  int id = 0;
  std::string name;
  std::string draworder = "topdown";
  std::vector<Object> objects; // in file order
};

// A layer the model does not hold (image layer, group): kept as a name to refuse by.
struct OtherLayer {
  std::string kind; // "image layer", "group"
  std::string name;
};

struct Map {
  std::string orientation = "orthogonal";
  std::string renderorder = "right-down";
  int width = 0;
  int height = 0;
  int tilewidth = 0;
  int tileheight = 0;
  bool infinite = false;
  std::string backgroundcolor; // "#rrggbb" or empty
  int nextlayerid = 1;
  int nextobjectid = 1;
  Properties properties;
  std::vector<Tileset> tilesets; // ascending firstgid
  std::vector<TileLayer> tile_layers;
  std::vector<ObjectGroup> object_groups;
  std::vector<OtherLayer> other_layers;
};

// A map or tileset that cannot be read, with the place in the message.
struct FormatError {
  std::string message;
};

} // namespace tmx
