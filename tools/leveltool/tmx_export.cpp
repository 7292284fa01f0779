#include "leveltool/tmx_export.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "leveltool/level_graphics.h"
#include "leveltool/level_info.h"
#include "leveltool/map_layout.h"
#include "leveltool/output_files.h"
#include "leveltool/tile_mapping.h"
#include "leveltool/tileset_pictures.h"
#include "model/actor_table.h"
#include "model/level_format.h"
#include "output/png_writer.h"
#include "platform/screen.h"
#include "tmxformat/tmx_writer.h"

namespace leveltools {

namespace {

std::string cell_text(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// What a map cannot give back: the file would not come back byte for byte.
void refuse_unkeepable(const LevelSource& source) {
  const tavix::LevelFile& level = source.level;
  const uint16_t width = level.header.XLENGTH;
  if (width != 64 && width != 128 && width != 256 && width != 512)
    throw ToolError{"width " + std::to_string(width) + " is not one of 64, 128, 256, 512"};
  if (level.actor_words % 3 != 0)
    throw ToolError{"actor word count " + std::to_string(level.actor_words) + " is not a multiple of 3"};
  if (source.file_size != implied_file_size(level))
    throw ToolError{"file is " + std::to_string(source.file_size) + " bytes, not the " +
                    std::to_string(implied_file_size(level)) + " its header implies"};
  for (size_t i = 1; i < level.ACTORS.size(); ++i) {
    const tavix::ACTORRECORD& actor = level.ACTORS[i];
    const std::string name = "actor " + std::to_string(i);
    if (actor.ID < 0) throw ToolError{name + " has type " + std::to_string(actor.ID) + ", which a saved level cannot hold"};
    if (actor.XPOSITION < 0 || actor.XPOSITION >= width || actor.YPOSITION < 0 ||
        actor.YPOSITION >= level.header.YLENGTH)
      throw ToolError{name + " at " + cell_text(actor.XPOSITION, actor.YPOSITION) + " is outside the map"};
  }
}

tmx::Property int_property(const std::string& name, long long value) { return {name, "int", std::to_string(value)}; }

std::vector<uint8_t> png_of(const Image& image) {
  std::array<uint32_t, TRANSPARENT_INDEX + 1> palette{};
  std::copy(platform::DEFAULT_PALETTE.begin(), platform::DEFAULT_PALETTE.end(), palette.begin());
  return host::encode_png_indexed(image.width, image.height, image.pixels.data(), palette.data(), int(palette.size()),
                                  TRANSPARENT_INDEX);
}

std::vector<uint8_t> bytes_of(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

tmx::Tileset tile_grid_tileset(const char* name, const char* role, const char* picture, const Image& image, int count) {
  tmx::Tileset tileset;
  tileset.name = name;
  tileset.tilewidth = tileset.tileheight = CELL_PIXELS;
  tileset.tilecount = count;
  tileset.columns = TILESET_COLUMNS;
  tileset.image = {picture, image.width, image.height};
  tileset.properties = {{SET_PROPERTY, "string", role}};
  return tileset;
}

struct ActorTiles {
  tmx::Tileset tileset;
  std::vector<std::pair<std::string, Image>> pictures; // file (relative to the map), picture
  std::vector<ActorPicture> by_tile;                   // indexed by tile id
};

void add_actor_tile(ActorTiles& tiles, int id, const ActorPicture& picture, const char* description) {
  const std::string file = std::string(ACTOR_PICTURE_DIR) + "/" + std::to_string(id) + ".png";
  tmx::Tile tile;
  tile.id = id;
  tile.image = {file, picture.image.width, picture.image.height};
  tile.properties = {int_property(ANCHOR_X_PROPERTY, picture.anchor_x), int_property(ANCHOR_Y_PROPERTY, picture.anchor_y),
                     {"description", "string", description}};
  if (id != UNKNOWN_TYPE_TILE) tile.properties.push_back(int_property(TYPE_PROPERTY, id));
  tiles.tileset.tiles.push_back(std::move(tile));
  tiles.tileset.tilewidth = std::max(tiles.tileset.tilewidth, picture.image.width);
  tiles.tileset.tileheight = std::max(tiles.tileset.tileheight, picture.image.height);
  tiles.pictures.emplace_back(file, picture.image);
  tiles.by_tile[size_t(id)] = picture;
}

// Every type of the actor table, so that any of them can be placed in Tiled.
ActorTiles actor_tiles() {
  ActorTiles tiles;
  tiles.tileset.name = "actors";
  tiles.tileset.properties = {{SET_PROPERTY, "string", ACTOR_SET}};
  tiles.by_tile.resize(UNKNOWN_TYPE_TILE + 1);
  for (size_t row = 0; row < tavix::ACTOR_TABLE_ROWS; ++row) {
    const tavix::ActorTableRow& entry = tavix::ACTOR_TABLE[row];
    if (tiles.by_tile[size_t(entry.type)].image.width) continue; // a type listed twice
    add_actor_tile(tiles, entry.type, actor_picture(entry.type), entry.description);
  }
  add_actor_tile(tiles, UNKNOWN_TYPE_TILE, actor_picture(-1), "a type the actor table does not know");
  tiles.tileset.tilecount = int(tiles.tileset.tiles.size());
  return tiles;
}

int actor_tile(int16_t type) { return tavix::actor_description(type) ? type : UNKNOWN_TYPE_TILE; }

tmx::Map level_map(const tavix::LevelFile& level, const ActorTiles& actors) {
  const int width = level.header.XLENGTH;
  const int height = level.header.YLENGTH;
  tmx::Map map;
  map.width = width;
  map.height = height;
  map.tilewidth = map.tileheight = CELL_PIXELS;
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%06x", unsigned(platform::DEFAULT_PALETTE[0]));
  map.backgroundcolor = colour; // the view's black under masked tiles

  tmx::TileLayer layer;
  layer.id = 1;
  layer.name = TILE_LAYER;
  layer.width = width;
  layer.height = height;
  layer.gids.assign(size_t(width) * height, 0);
  std::string odd_cells;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int64_t index = int64_t(y) * width + x;
      // The grid's last cell has no storage: the view shows value 0 there.
      const uint16_t value = index < tavix::MAP_CELLS ? level.map[size_t(index)] : 0;
      const auto tile = drawn_tile(value);
      if (tile)
        layer.gids[size_t(index)] = (tile->set == TileSet::SOLID ? SOLID_FIRSTGID : MASKED_FIRSTGID) + uint32_t(tile->id);
      if (!names_tile_exactly(value))
        odd_cells += (odd_cells.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y) + "=" + std::to_string(value);
    }
  }
  map.tile_layers.push_back(std::move(layer));

  tmx::ObjectGroup group;
  group.id = 2;
  group.name = ACTOR_LAYER;
  group.draworder = "index";
  for (size_t i = 1; i < level.ACTORS.size(); ++i) {
    const tavix::ACTORRECORD& actor = level.ACTORS[i];
    const int tile = actor_tile(actor.ID);
    const ActorPicture& picture = actors.by_tile[size_t(tile)];
    tmx::Object object;
    object.id = int(i);
    object.gid = ACTOR_FIRSTGID + uint32_t(tile);
    object.x = double((actor.XPOSITION - picture.anchor_x) * CELL_PIXELS);
    object.y = double((actor.YPOSITION + picture.anchor_y) * CELL_PIXELS);
    object.width = picture.image.width;
    object.height = picture.image.height;
    object.properties = {int_property(TYPE_PROPERTY, actor.ID)};
    group.objects.push_back(std::move(object));
  }
  map.object_groups.push_back(std::move(group));
  map.nextlayerid = 3;
  map.nextobjectid = int(level.ACTORS.size());

  // In name order, as Tiled keeps them.
  map.properties.push_back(int_property(BACKGROUND_PROPERTY, level.header.BACKGROUND));
  map.properties.push_back({"background_files", "string", background_files(level.header.BACKGROUND)});
  if (!odd_cells.empty()) map.properties.push_back({CELL_VALUES_PROPERTY, "string", odd_cells});
  map.properties.push_back(int_property(MUSIC_PROPERTY, level.header.MUSIC));
  map.properties.push_back({"music_files", "string", music_files(level.header.MUSIC)});
  return map;
}

} // namespace

void export_tmx(const LevelSource& source, const std::filesystem::path& data_dir, const std::filesystem::path& out) {
  refuse_unkeepable(source);
  load_graphics(data_dir);

  const Image solid = solid_tiles_picture();
  const Image masked = masked_tiles_picture(data_dir);
  tmx::Tileset solid_set = tile_grid_tileset("tiles", SOLID_SET, SOLID_PICTURE_FILE, solid, SOLID_TILE_COUNT);
  tmx::Tileset masked_set = tile_grid_tileset("masktile", MASKED_SET, MASKED_PICTURE_FILE, masked, MASKED_TILE_COUNT);
  ActorTiles actors = actor_tiles();

  tmx::Map map = level_map(source.level, actors);
  solid_set.firstgid = SOLID_FIRSTGID;
  masked_set.firstgid = MASKED_FIRSTGID;
  actors.tileset.firstgid = ACTOR_FIRSTGID;
  const std::filesystem::path dir = out.parent_path().empty() ? std::filesystem::path(".") : out.parent_path();
  std::vector<std::string> companions = {SOLID_PICTURE_FILE, MASKED_PICTURE_FILE, SOLID_TILESET_FILE,
                                         MASKED_TILESET_FILE, ACTOR_TILESET_FILE};
  for (const auto& entry : actors.pictures) companions.push_back(entry.first);
  refuse_foreign_companions(dir, companions);
  make_companion_folder(dir, ACTOR_PICTURE_DIR);

  save_companion(dir / SOLID_PICTURE_FILE, png_of(solid));
  save_companion(dir / MASKED_PICTURE_FILE, png_of(masked));
  for (const auto& [file, picture] : actors.pictures) save_companion(dir / file, png_of(picture));
  save_companion(dir / SOLID_TILESET_FILE, bytes_of(tmx::write_tileset(solid_set)));
  save_companion(dir / MASKED_TILESET_FILE, bytes_of(tmx::write_tileset(masked_set)));
  save_companion(dir / ACTOR_TILESET_FILE, bytes_of(tmx::write_tileset(actors.tileset)));

  solid_set.source = SOLID_TILESET_FILE;
  masked_set.source = MASKED_TILESET_FILE;
  actors.tileset.source = ACTOR_TILESET_FILE;
  map.tilesets = {solid_set, masked_set, actors.tileset};
  save_file(out, bytes_of(tmx::write_map(map)));
}

} // namespace leveltools
