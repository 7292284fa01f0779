/*
 * Turns levels into Tiled maps, together with the tilesets, pictures and project those maps refer
 * to. Each level is first checked for anything a map could not carry back; then the shared
 * tilesets are built once, and each level becomes one tile layer and one object layer whose tile
 * numbers rest on the fixed first gids given to those tilesets. All output is gathered in memory
 * as two lists, companions and maps, so that name clashes and foreign files are found before the
 * first write. The companions are saved before the maps that name them.
 */
#include "leveltool/tmx_export.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "leveltool/companion_files.h"
#include "leveltool/episode_levels.h"
#include "leveltool/level_graphics.h"
#include "leveltool/level_naming.h"
#include "leveltool/map_layout.h"
#include "leveltool/output_files.h"
#include "leveltool/tile_mapping.h"
#include "leveltool/tileset_pictures.h"
#include "leveltool/tiled_project.h"
#include "model/actor_names.h"
#include "model/actor_table.h"
#include "model/level_format.h"
#include "output/png_writer.h"
#include "platform/screen.h"

namespace leveltools {

namespace {

std::string cell_text(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

} // namespace

// The checks mirror what import accepts or can rebuild: it refuses other widths and positions off
// the map, and it encodes whole actor records only, so such a level is stopped here and not after
// someone has edited its map.
void refuse_unkeepable(const LevelSource& source) {
  const tavix::LevelFile& level = source.level;
  const uint16_t width = level.header.XLENGTH;
  if (width != 64 && width != 128 && width != 256 && width != 512)
    throw ToolError{"width " + std::to_string(width) + " is not one of 64, 128, 256, 512"};
  // An actor takes three words: type, x and y. A count of 7 would leave one word over that no
  // object could hold.
  if (level.actor_words % 3 != 0)
    throw ToolError{"actor word count " + std::to_string(level.actor_words) +
                    " is not a multiple of 3"};
  // Bytes beyond or short of the implied size have no place in a map, so they would be lost or
  // made up on the way back.
  if (source.file_size != implied_file_size(level))
    throw ToolError{"file is " + std::to_string(source.file_size) + " bytes, not the " +
                    std::to_string(implied_file_size(level)) + " its header implies"};
  // Slot 0 is not an actor; the list starts at 1 here, in level_map and in the list import builds.
  for (size_t i = 1; i < level.actors.size(); ++i) {
    const tavix::ACTORRECORD& actor = level.actors[i];
    const std::string name = "actor " + std::to_string(i);
    if (actor.ID < 0)
      throw ToolError{name + " has type " + std::to_string(actor.ID) +
                      ", which a saved level cannot hold"};
    if (actor.XPOSITION < 0 || actor.XPOSITION >= width || actor.YPOSITION < 0 ||
        actor.YPOSITION >= level.header.YLENGTH)
      throw ToolError{name + " at " + cell_text(actor.XPOSITION, actor.YPOSITION) +
                      " is outside the map"};
  }
}

namespace {

tmx::Property int_property(const std::string& name, long long value,
                           const char* propertytype = "") {
  return {name, "int", std::to_string(value), propertytype};
}

// The actor type as the drop-down holds it: its name; a type without a row in the table has
// no name and no entry, so it stays a number.
tmx::Property type_property(int16_t type) {
  // Import reads both forms: a string is looked up by name, an int is taken as the type itself.
  const std::string name = tavix::actor_type_name(type);
  if (name.empty()) return int_property(TYPE_PROPERTY, type);
  return {TYPE_PROPERTY, "string", name, ACTOR_TYPE_ENUM};
}

// A code as its episode's drop-down holds it; a level whose name tells no episode keeps the number.
tmx::Property code_property(const char* name, int episode, uint8_t code,
                            std::string (*text_of)(int, uint8_t), std::string (*enum_of)(int)) {
  // The two function pointers let background and music share this code; import takes the number as
  // well as the text.
  if (episode == 0) return int_property(name, code);
  return {name, "string", text_of(episode, code), enum_of(episode)};
}

std::vector<uint8_t> png_of(const Image& image) {
  // One entry more than the 16 colours: the last stays 0 and is the index passed on as
  // transparent.
  std::array<uint32_t, TRANSPARENT_INDEX + 1> palette{};
  std::copy(platform::DEFAULT_PALETTE.begin(), platform::DEFAULT_PALETTE.end(), palette.begin());
  return host::encode_png_indexed(image.width, image.height, image.pixels.data(), palette.data(),
                                  int(palette.size()), TRANSPARENT_INDEX);
}

std::vector<uint8_t> bytes_of(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

tmx::Tileset tile_grid_tileset(const char* name, const char* role, const char* picture,
                               const Image& image, int count) {
  tmx::Tileset tileset;
  tileset.name = name;
  tileset.tilewidth = tileset.tileheight = CELL_PIXELS;
  tileset.tilecount = count;
  tileset.columns = TILESET_COLUMNS;
  tileset.image = {picture, image.width, image.height};
  // Import recognises a tileset by this property together with its tile size and count, not by its
  // name, so the role text must stay what role_of compares with.
  tileset.properties = {{SET_PROPERTY, "string", role}};
  return tileset;
}

// The actor tileset with what its pictures need: the files to write, and the anchors level_map
// uses to place objects. A tile's id is its actor type, apart from UNKNOWN_TYPE_TILE.
struct ActorTiles {
  tmx::Tileset tileset;
  std::vector<std::pair<std::string, Image>> pictures; // file (relative to the map), picture
  std::vector<ActorPicture> by_tile;                   // indexed by tile id
};

// Expects by_tile to be sized beyond id already. The tileset's tile size grows to the largest
// picture added, taken separately in width and height.
void add_actor_tile(ActorTiles& tiles, int id, const ActorPicture& picture,
                    const char* description) {
  const std::string file = std::string(ACTOR_PICTURE_DIR) + "/" + std::to_string(id) + ".png";
  tmx::Tile tile;
  tile.id = id;
  tile.image = {file, picture.image.width, picture.image.height};
  tile.properties = {int_property(ANCHOR_X_PROPERTY, picture.anchor_x),
                     int_property(ANCHOR_Y_PROPERTY, picture.anchor_y),
                     {"description", "string", description}};
  // The tile for unknown types names no type, so an object drawn with it has to carry its own.
  if (id != UNKNOWN_TYPE_TILE) tile.properties.push_back(type_property(int16_t(id)));
  tiles.tileset.tiles.push_back(std::move(tile));
  tiles.tileset.tilewidth = std::max(tiles.tileset.tilewidth, picture.image.width);
  tiles.tileset.tileheight = std::max(tiles.tileset.tileheight, picture.image.height);
  tiles.pictures.emplace_back(file, picture.image);
  tiles.by_tile[size_t(id)] = picture;
}

// Every type of the actor table, so that any of them can be placed in Tiled.
ActorTiles actor_tiles() {
  ActorTiles tiles;
  tiles.tileset.name = ACTOR_TILESET_NAME;
  tiles.tileset.properties = {{SET_PROPERTY, "string", ACTOR_SET}};
  // UNKNOWN_TYPE_TILE is the highest id, so each type in the table has to lie below it to have a
  // slot.
  tiles.by_tile.resize(UNKNOWN_TYPE_TILE + 1);
  for (size_t row = 0; row < tavix::ACTOR_TABLE_ROWS; ++row) {
    const tavix::ActorTableRow& entry = tavix::ACTOR_TABLE[row];
    // Width 0 marks a slot not yet filled, which works because even a type that draws nothing gets
    // a picture one cell wide. The first row's description is the one kept.
    if (tiles.by_tile[size_t(entry.type)].image.width) continue; // a type listed twice
    add_actor_tile(tiles, entry.type, actor_picture(entry.type), entry.description);
  }
  add_actor_tile(tiles, UNKNOWN_TYPE_TILE, actor_picture(-1),
                 "a type the actor table does not know");
  // Counts the tiles present, not the highest id plus one: ids follow the types and may have gaps.
  tiles.tileset.tilecount = int(tiles.tileset.tiles.size());
  return tiles;
}

// Must pick only ids that actor_tiles has filled: a type with a description has its own tile, any
// other shares the unknown one.
int actor_tile(int16_t type) { return tavix::actor_description(type) ? type : UNKNOWN_TYPE_TILE; }

tmx::Map level_map(const tavix::LevelFile& level, int episode, const ActorTiles& actors) {
  const int width = level.header.XLENGTH;
  const int height = level.header.YLENGTH;
  tmx::Map map;
  map.width = width;
  map.height = height;
  map.tilewidth = map.tileheight = CELL_PIXELS;
  // Room for '#', six hex digits and the closing null; colour 0 gives "#000000".
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%06x", unsigned(platform::DEFAULT_PALETTE[0]));
  map.backgroundcolor = colour; // the view's black under masked tiles

  tmx::TileLayer layer;
  layer.id = 1;
  layer.name = TILE_LAYER;
  layer.width = width;
  layer.height = height;
  // Gid 0 is Tiled's empty cell and stays wherever drawn_tile gives no tile.
  layer.gids.assign(size_t(width) * height, 0);
  std::string odd_cells;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Cells are stored row by row: at width 64, cell (3, 2) is index 2 * 64 + 3 = 131.
      const int64_t index = int64_t(y) * width + x;
      // The grid's last cell has no storage: the view shows value 0 there.
      const uint16_t value = index < tavix::MAP_CELLS ? level.map[size_t(index)] : 0;
      const auto tile = drawn_tile(value);
      if (tile)
        layer.gids[size_t(index)] =
            (tile->set == TileSet::SOLID ? SOLID_FIRSTGID : MASKED_FIRSTGID) + uint32_t(tile->id);
      // A value that its tile alone would not give back is noted as "x,y=value", so 1234 at (3, 2)
      // adds "3,2=1234", with spaces between items. Import restores it only while the cell still
      // shows the same tile, so a repainted cell takes the new tile's value.
      if (!names_tile_exactly(value))
        odd_cells += (odd_cells.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y) +
                     "=" + std::to_string(value);
    }
  }
  map.tile_layers.push_back(std::move(layer));

  tmx::ObjectGroup group;
  group.id = 2;
  group.name = ACTOR_LAYER;
  // Tiled then draws objects in list order and not by their y, so the list keeps the level's actor
  // order.
  group.draworder = "index";
  for (size_t i = 1; i < level.actors.size(); ++i) {
    const tavix::ACTORRECORD& actor = level.actors[i];
    const int tile = actor_tile(actor.ID);
    const ActorPicture& picture = actors.by_tile[size_t(tile)];
    tmx::Object object;
    object.id = int(i);
    // Name, object type and the type property all say the same at export; import relies on that to
    // tell which one the user has changed.
    object.name = object.type = tavix::actor_type_name(actor.ID);
    object.gid = ACTOR_FIRSTGID + uint32_t(tile);
    // A tile object's position is its picture's bottom-left corner. With 8-pixel cells, an actor
    // at (10, 5) with anchors 1 and 1 gets x = (10 - 1) * 8 = 72 and y = (5 + 1) * 8 = 48. Import
    // divides by 8 to get 9 and 6, then adds anchor_x and subtracts anchor_y to reach (10, 5)
    // again.
    object.x = double((actor.XPOSITION - picture.anchor_x) * CELL_PIXELS);
    object.y = double((actor.YPOSITION + picture.anchor_y) * CELL_PIXELS);
    object.width = picture.image.width;
    object.height = picture.image.height;
    object.properties = {type_property(actor.ID)};
    group.objects.push_back(std::move(object));
  }
  map.object_groups.push_back(std::move(group));
  // Layer ids 1 and 2 are taken. Object ids run from 1 to size - 1, so with four slots the objects
  // are 1 to 3 and the next free id is 4.
  map.nextlayerid = 3;
  map.nextobjectid = int(level.actors.size());

  // In name order, as Tiled keeps them. The codes' file names are the project's drop-downs.
  map.properties.push_back(code_property(BACKGROUND_PROPERTY, episode, level.header.BACKGROUND,
                                         background_text, background_enum));
  if (!odd_cells.empty()) map.properties.push_back({CELL_VALUES_PROPERTY, "string", odd_cells});
  map.properties.push_back(
      code_property(MUSIC_PROPERTY, episode, level.header.MUSIC, music_text, music_enum));
  return map;
}

} // namespace

void export_maps(const ExportedMaps& maps, const std::filesystem::path& data_dir) {
  // All levels are checked before any work starts, so one bad level in a folder stops the whole
  // export with nothing written.
  for (const LevelMap& level : maps.levels) refuse_unkeepable(*level.source);
  load_graphics(data_dir);

  const Image solid = solid_tiles_picture();
  const Image masked = masked_tiles_picture(data_dir);
  tmx::Tileset solid_set =
      tile_grid_tileset(SOLID_TILESET_NAME, SOLID_SET, SOLID_PICTURE_FILE, solid, SOLID_TILE_COUNT);
  tmx::Tileset masked_set = tile_grid_tileset(MASKED_TILESET_NAME, MASKED_SET, MASKED_PICTURE_FILE,
                                              masked, MASKED_TILE_COUNT);
  ActorTiles actors = actor_tiles();
  // These must be the same constants level_map adds to tile ids, or the gids would point into the
  // wrong tileset.
  solid_set.firstgid = SOLID_FIRSTGID;
  masked_set.firstgid = MASKED_FIRSTGID;
  actors.tileset.firstgid = ACTOR_FIRSTGID;

  const std::filesystem::path& dir = maps.dir;
  std::vector<platform::FileReplacement> companions;
  companions.push_back({dir / SOLID_PICTURE_FILE, png_of(solid)});
  companions.push_back({dir / MASKED_PICTURE_FILE, png_of(masked)});
  for (const auto& [file, picture] : actors.pictures)
    companions.push_back({dir / file, png_of(picture)});
  // Each tileset is written out in full while its source is still empty; only then is source set,
  // so that the copies placed in the maps below name the file. This loop therefore has to run
  // before the maps are built.
  for (tmx::Tileset* tileset : {&solid_set, &masked_set, &actors.tileset}) {
    const std::string file = tileset->name + tmx::tileset_ending(maps.format);
    companions.push_back({dir / file, bytes_of(tmx::write_tileset_as(*tileset, maps.format))});
    tileset->source = file;
  }
  companions.push_back({dir / PROJECT_FILE, bytes_of(tiled_project_text())});
  // The maps come last, so that none names a file not yet in place.
  std::vector<platform::FileReplacement> map_files;
  for (const LevelMap& level : maps.levels) {
    tmx::Map map = level_map(level.source->level, maps.episode, actors);
    map.tilesets = {solid_set, masked_set, actors.tileset};
    map_files.push_back(
        {dir / level.map_file, bytes_of(tmx::write_map_as(map, maps.format)), maps.map_links});
  }
  map_files.insert(map_files.end(), maps.after.begin(), maps.after.end());

  // Every file of the tool's own is checked before anything is written, the named map too.
  std::vector<std::string> own_names;
  // Companions are the tool's own files, so they are not written through links. Their names
  // relative to dir serve both checks below.
  for (platform::FileReplacement& companion : companions) {
    companion.links = platform::Links::REFUSE;
    own_names.push_back(companion.path.lexically_relative(dir).u8string());
  }
  // Has to run while own_names holds companions only: once the maps with REFUSE are added below,
  // such a map would clash with itself.
  for (const LevelMap& level : maps.levels)
    for (const std::string& companion : own_names)
      // Any case: on a folder that ignores case TILES.PNG is tiles.png.
      if (lower_case(level.map_file) == lower_case(companion))
        throw ToolError{"cannot write " + (dir / level.map_file).u8string() +
                        ": the export writes its own " + companion + " there"};
  // Maps the tool named itself join the check for foreign files; a path written through links,
  // such as a map the user named, is checked on its own.
  for (const platform::FileReplacement& file : map_files) {
    if (file.links == platform::Links::REFUSE)
      own_names.push_back(file.path.lexically_relative(dir).u8string());
    else
      refuse_unwritable_output(file.path);
  }
  refuse_foreign_companions(dir, own_names);
  // The folder has to exist before the actor pictures are saved into it, and it is made only after
  // all the checks have passed.
  make_companion_folder(dir, ACTOR_PICTURE_DIR);
  save_files_if_changed(std::move(companions));
  save_files(map_files);
}

tmx::MapFormat map_format(const std::string& option, const std::filesystem::path& out) {
  const tmx::MapFormat by_name = tmx::format_of_file_name(out.filename().u8string());
  if (option.empty()) return by_name;
  tmx::MapFormat chosen;
  if (option == "tmx")
    chosen = tmx::MapFormat::TMX;
  else if (option == "json")
    chosen = tmx::MapFormat::JSON;
  else
    throw ToolError{"--format needs tmx or json, not '" + option + "'"};
  // Only an ending that says a form can contradict it: OUT.xml may hold either.
  const std::string ending = lower_case(out.extension().u8string());
  // The ending is compared in lower case, so LEVEL.TMJ counts as well. `--format tmx` with
  // level.json is refused, while an ending outside these three leaves the choice to the option.
  const bool says_form = ending == ".tmx" || ending == ".tmj" || ending == ".json";
  if (says_form && chosen != by_name)
    throw ToolError{"--format " + option + " contradicts the output's ending " +
                    out.extension().u8string()};
  return chosen;
}

void export_tmx(const LevelSource& source, const std::string& level_file_name,
                const std::filesystem::path& data_dir, const std::filesystem::path& out,
                tmx::MapFormat format) {
  ExportedMaps maps;
  // A bare file name such as level.tmx has an empty parent path, which stands for the current
  // directory.
  maps.dir = out.parent_path().empty() ? std::filesystem::path(".") : out.parent_path();
  maps.format = format;
  maps.episode = episode_of_level_file(level_file_name);
  // Only a pointer to source is kept, which is enough because export_maps finishes before this
  // returns. map_links stays at FOLLOW, as the user named this file.
  maps.levels = {{&source, out.filename().u8string()}};
  export_maps(maps, data_dir);
}

} // namespace leveltools
