// Export to a Tiled map and import back: unchanged maps give the same bytes, edits arrive
// exactly, and what is no level is refused with its place and nothing written.
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "model/actor_names.h"
#include "leveltool/level_info.h"
#include "leveltool/level_naming.h"
#include "leveltool/map_layout.h"
#include "leveltool/tiled_project.h"
#include "leveltool/tmx_import.h"
#include "model/startup.h"
#include "tmx_fixture.h"
#include "tmxformat/tmx_reader.h"
#include "tmxformat/tmx_writer.h"

namespace tavix::test_support {
namespace {

using leveltools::ACTOR_FIRSTGID;
using leveltools::MASKED_FIRSTGID;
using leveltools::SOLID_FIRSTGID;

// Hero, normal, hanging, upside-down and marker types, an unknown type, two on one cell, one
// in the grid's last cell (which has no storage but is on the map).
std::vector<ACTORRECORD> varied_actors(uint16_t width) {
  // The two edges follow the width, 63 and 511 for a level 64 wide, 511 and 63 for one 512 wide.
  // The fixed places below stay under 64 both ways, so they lie on the map at each of the four
  // widths.
  const int16_t right = int16_t(width - 1);
  const int16_t bottom = int16_t(level_height(width) - 1);
  return {{0, 4, 12}, {32, 10, 12},  {38, 16, 5},  {81, 30, 6},          {2, 44, 12},
          {1, 0, 0},  {300, 20, 20}, {60, 20, 20}, {221, right, bottom}, {133, right, 0}};
}

// Lets a test change a map as a parsed structure instead of as text: export, read_map, edit a
// copy, write_map, import. The import result is compared with level bytes built by level_bytes
// from the expected parts, so a change that strays to another part of the level shows as well.
class TmxRoundTrip : public TmxTest {
protected:
  // Tileset sources are looked up in the test directory itself, so this serves maps that lie
  // directly in it, not those in a subfolder.
  tmx::Map read_map(const std::string& name) const {
    const std::filesystem::path base = dir();
    // A tileset file that cannot be opened is handed on as nullopt, which leaves the reader to
    // report it; an empty string would look like a file without content.
    return tmx::read_map(
        read_text(name), [&](const std::string& source) -> std::optional<std::string> {
          std::ifstream in(base / source, std::ios::binary);
          if (!in) return std::nullopt;
          return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        });
  }

  // The map with its tilesets as references again, as export writes it.
  void write_map(const std::string& name, tmx::Map map) const {
    write_text(name, tmx::write_map(map));
  }

  // Uses EXPECT because the function returns a value. Calls share back.mni, and a refused import
  // leaves it alone, so the bytes returned then can be those of an earlier call; the status check
  // has already failed the test.
  std::vector<uint8_t> import(const std::string& name) {
    std::string err;
    EXPECT_EQ(run({"import-tmx", path(name), "-o", path("back.mni")}, &err), 0) << err;
    return read_file("back.mni");
  }
};

TEST_F(TmxRoundTrip, BackgroundAndMusicCodesComeBackAtBothEndsOfTheirRange) {
  // The two codes are at opposite ends in each case, so an exchange of background and music would
  // show too. The levels have no actors, which covers an empty list as well.
  const struct { uint8_t background, music; } cases[] = {{0, 255}, {255, 0}};
  for (const auto& c : cases) {
    const auto bytes = level_bytes(64, {}, varied_cells(false), c.background, c.music);
    write_file("L.mni", bytes);
    ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmx")}), 0);
    EXPECT_EQ(import("L.tmx"), bytes) << int(c.background) << "/" << int(c.music);
  }
}

TEST_F(TmxRoundTrip, AnUnchangedMapImportsByteIdenticalAtEveryWidth) {
  // Four widths with and without odd cell words make eight levels, each with the ten actors of
  // varied_actors.
  for (const uint16_t width : {64, 128, 256, 512}) {
    for (const bool odd_values : {false, true}) {
      SCOPED_TRACE("width " + std::to_string(width) +
                   (odd_values ? " with values the grid cannot show" : ""));
      const auto bytes =
          level_bytes(width, varied_actors(width), varied_cells(odd_values), 200, 17);
      write_file("L.mni", bytes);
      std::string err;
      ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmx")}, &err), 0) << err;
      const tmx::Map map = read_map("L.tmx");
      // find_property returns null when the map lacks the property, so the comparison holds both
      // ways: present with odd words, absent without them.
      EXPECT_EQ(tmx::find_property(map.properties, leveltools::CELL_VALUES_PROPERTY) != nullptr,
                odd_values)
          << "only what the grid cannot show goes to properties";
      EXPECT_EQ(import("L.tmx"), bytes);
    }
  }
}

// What the README promises of the map's layout, as Tiled reads it.
TEST_F(TmxRoundTrip, TheExportedMapIsLaidOutAsDocumented) {
  write_file("L.mni", level_bytes(128, {{0, 4, 12}, {32, 10, 12}}, varied_cells(false), 3, 5));
  ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmx")}), 0);
  // No byte-order mark: some XML tools refuse text that starts with one.
  for (const char* name : {"L.tmx", "tiles.tsx", "masktile.tsx", "actors.tsx"})
    EXPECT_EQ(read_text(name).rfind("<?xml", 0), 0u) << name;
  const tmx::Map map = read_map("L.tmx");
  EXPECT_EQ(map.backgroundcolor, "#000000") << "black under the masked tiles, as in the view";
  EXPECT_EQ(map.tilewidth, 8);
  EXPECT_EQ(map.tileheight, 8);
  ASSERT_EQ(map.tile_layers.size(), 1u);
  EXPECT_EQ(map.tile_layers[0].id, 1);
  EXPECT_EQ(map.tile_layers[0].name, "tiles");
  ASSERT_EQ(map.object_groups.size(), 1u);
  EXPECT_EQ(map.object_groups[0].id, 2);
  EXPECT_EQ(map.object_groups[0].name, "actors");
  EXPECT_EQ(map.object_groups[0].draworder, "index") << "actors in the list's order";
  // The tile layer has id 1 and the object group id 2, so 3 is the first free number for a layer
  // that a user adds.
  EXPECT_EQ(map.nextlayerid, 3);
  EXPECT_EQ(map.nextobjectid, 3) << "after the two actors, so Tiled numbers new ones apart";
  ASSERT_EQ(map.object_groups[0].objects.size(), 2u);
  for (const tmx::Object& object : map.object_groups[0].objects) {
    const tmx::Tileset& actors = map.tilesets[2];
    // A gid less its tileset's first gid is the tile's id, and in the actor tileset that id is the
    // actor type: the star's gid 3033 less 3001 is 32.
    const tmx::Tile* tile = actors.find_tile(int(object.gid - actors.firstgid));
    ASSERT_NE(tile, nullptr) << object.id;
    EXPECT_EQ(object.width, tile->image.width)
        << "object " << object.id << " is as wide as its picture";
    EXPECT_EQ(object.height, tile->image.height) << object.id;
    EXPECT_GT(object.width, 0) << object.id;
  }
  ASSERT_EQ(map.tilesets.size(), 3u);
  // The ranges follow on from each other: 2000 solid tiles from gid 1, 1000 masked tiles from
  // 2001, actor pictures from 3001. Gid 0 stays free for an empty cell.
  EXPECT_EQ(map.tilesets[0].firstgid, SOLID_FIRSTGID);
  EXPECT_EQ(map.tilesets[1].firstgid, MASKED_FIRSTGID);
  EXPECT_EQ(map.tilesets[2].firstgid, ACTOR_FIRSTGID);
  const struct {
    const char* name;
    const char* type;
    std::string value;
    const char* propertytype;
  } properties[] = {
      // L.mni tells no episode: the codes stay numbers, without a drop-down.
      {"background", "int", "3", ""},
      {"music", "int", "5", ""},
  };
  // The exact count also shows that a level with ordinary cell words gets no cell_values property.
  ASSERT_EQ(map.properties.size(), std::size(properties))
      << "the files the codes name are the project's, not the map's";
  for (size_t i = 0; i < std::size(properties); ++i) {
    EXPECT_EQ(map.properties[i].name, properties[i].name);
    EXPECT_EQ(map.properties[i].type, properties[i].type) << properties[i].name;
    EXPECT_EQ(map.properties[i].value, properties[i].value) << properties[i].name;
    EXPECT_EQ(map.properties[i].propertytype, properties[i].propertytype) << properties[i].name;
  }
  const tmx::Object& star = map.object_groups[0].objects[1];
  EXPECT_EQ(star.name, "star") << "named after its type, so that Tiled's filter finds it";
  EXPECT_EQ(star.type, "star");
  // The first property of an actor object is its type, and its property type names the project's
  // enum, which gives the drop-down in Tiled.
  EXPECT_EQ(star.properties.at(0).propertytype, "actor_type");
  EXPECT_EQ(map.object_groups[0].objects[0].name, "tavix (the hero)");
}

// The JSON form as Tiled writes it: whole numbers as JSON numbers, not text, and the tile
// pictures' grid of 40 columns, which Tiled needs to cut a picture into tiles.
TEST_F(TmxRoundTrip, TheJsonFormHoldsNumbersAndTheTilePicturesGrid) {
  write_file("L.mni", level_bytes(128, {{0, 4, 12}, {32, 10, 12}}, varied_cells(false), 3, 5));
  ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmj")}), 0);
  const auto map = nlohmann::json::parse(read_text("L.tmj"));
  ASSERT_EQ(map["properties"].size(), 2u);
  for (const auto& property : map["properties"]) {
    EXPECT_EQ(property["type"], "int") << property;
    // A value written as the text "3" would still read well to the eye, but it fails here, as the
    // JSON type is what is tested.
    EXPECT_TRUE(property["value"].is_number_integer()) << property;
  }
  EXPECT_EQ(map["properties"][0]["value"], 3);
  for (const char* file : {"tiles.tsj", "masktile.tsj"}) {
    SCOPED_TRACE(file);
    const auto tileset = nlohmann::json::parse(read_text(file));
    // Forty tiles of 8 pixels make a picture 320 pixels wide, so the two numbers have to change
    // together.
    EXPECT_EQ(tileset["columns"], 40);
    EXPECT_EQ(tileset["imagewidth"], 40 * 8);
  }
  const auto actors = nlohmann::json::parse(read_text("actors.tsj"));
  // A tileset made of separate pictures has no grid, and Tiled marks that with 0 columns.
  EXPECT_EQ(actors["columns"], 0) << "pictures of their own sizes";
  // The first picture's properties are of mixed kinds, so only those that declare themselves int,
  // such as the anchors, have to be JSON integers.
  for (const auto& property : actors["tiles"].at(0)["properties"]) {
    if (property["type"] == "int") {
      EXPECT_TRUE(property["value"].is_number_integer()) << property;
    }
  }
}

// A background or music code and the text a map's drop-down shows for it go both ways, in
// every episode; an episode outside 1 to 3 has no entries, and its codes show as numbers.
TEST_F(TmxRoundTrip, CodesAndTheirTextsGoBothWays) {
  initialise_globals();
  // Function pointers let the same checks run over backgrounds and music: the entries of an
  // episode, the text for a code, and the code for a text.
  struct Kind {
    std::vector<leveltools::CodeEntry> (*entries)(int);
    std::string (*text)(int, uint8_t);
    std::optional<uint8_t> (*code_of)(const std::string&);
  };
  const Kind kinds[] = {
      {leveltools::background_entries, leveltools::background_text, leveltools::background_code_of},
      {leveltools::music_entries, leveltools::music_text, leveltools::music_code_of},
  };
  for (const Kind& kind : kinds) {
    for (const int episode : {1, 2, 3}) {
      SCOPED_TRACE("episode " + std::to_string(episode));
      const auto entries = kind.entries(episode);
      ASSERT_FALSE(entries.empty());
      // Collects the codes that have an entry, so that the loop over 0 to 255 below can check the
      // remaining ones.
      std::set<int> named;
      for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
          // Strictly ascending also rules out two entries for one code.
          EXPECT_LT(entries[i - 1].code, entries[i].code) << "ascending";
        }
        EXPECT_EQ(kind.text(episode, entries[i].code), entries[i].text);
        // code_of is given no episode, so a text has to lead to its code by itself, whichever
        // episode's list it was taken from.
        EXPECT_EQ(kind.code_of(entries[i].text), entries[i].code) << entries[i].text;
        named.insert(entries[i].code);
      }
      for (int code = 0; code < 256; ++code)
        if (!named.count(code)) {
          EXPECT_EQ(kind.text(episode, uint8_t(code)), "code " + std::to_string(code));
        }
    }
    // Outside 1 to 3 there is no list to look in, yet a code still gets a text, so that a map of
    // an unknown episode can show it.
    for (const int episode : {0, -1, 4, 99}) {
      EXPECT_TRUE(kind.entries(episode).empty()) << episode;
      EXPECT_EQ(kind.text(episode, 7), "code 7") << episode;
    }
    // What code_of takes is narrow: up to three digits, leading zeros included, or the same after
    // a lower-case "code ". So 007 is 7, while 0007 is refused for its length, 256 for its value,
    // and a sign or a trailing blank for its form.
    const std::pair<const char*, std::optional<uint8_t>> texts[] = {
        {"code 7", 7}, {"code 255", 255},   {"code 0", 0},  {"7", 7},     {"007", 7},
        {"255", 255},  {"code 256", {}},    {"256", {}},    {"1000", {}}, {"0007", {}},
        {"", {}},      {"code ", {}},       {"code x", {}}, {"-1", {}},   {"code -1", {}},
        {"7 ", {}},    {"nothing.mni", {}}, {"Code 7", {}},
    };
    for (const auto& [text, code] : texts) EXPECT_EQ(kind.code_of(text), code) << text;
  }
}

// One project per folder serves every episode: string enums, per episode for the codes, of
// real entries only; each map's properties name its episode's enums.
TEST_F(TmxRoundTrip, OneProjectServesEveryEpisodeWithRealEntriesOnly) {
  initialise_globals();
  const std::vector<std::string> levels = {"A1", "B1", "C1"};
  std::vector<uint8_t> project;
  ASSERT_FALSE(leveltools::background_entries(1).empty());
  // All three levels get this one code. Only episode 1 is sure to have a file for it; in the other
  // two it may have to be shown as a number, which the checks below allow for.
  const uint8_t background =
      leveltools::background_entries(1).back().code; // names a file in episode 1
  for (size_t i = 0; i < levels.size(); ++i) {
    write_file(levels[i] + ".mni",
               level_bytes(64, {{0, 4, 12}, {32, 10, 12}}, varied_cells(false), background, 199));
    ASSERT_EQ(run({"export-tmx", path(levels[i] + ".mni"), "-o", path(levels[i] + ".tmx")}), 0);
    // The first export's project is the measure for the next two, so a project that depended on
    // the level or its episode would fail here.
    if (i == 0) project = read_file("levels.tiled-project");
    EXPECT_EQ(read_file("levels.tiled-project"), project)
        << levels[i] << ": the same project for every episode";
  }
  // The project belongs to the folder and not to a single map, so it does not take the map's name.
  EXPECT_FALSE(file_exists("A1.tiled-project"));
  const auto json = nlohmann::json::parse(read_text("levels.tiled-project"));
  EXPECT_EQ(json["folders"], nlohmann::json::array({"."}));
  std::map<std::string, std::vector<std::string>> enums;
  for (const auto& type : json["propertyTypes"]) {
    EXPECT_EQ(type["type"], "enum");
    EXPECT_EQ(type["storageType"], "string");
    EXPECT_EQ(type["valuesAsFlags"], false);
    EXPECT_TRUE(type["id"].is_number_integer());
    const std::vector<std::string> values = type["values"];
    // A set drops duplicates, so equal sizes mean that no value appears twice. Two equal texts in
    // a drop-down could not be told apart on import.
    EXPECT_EQ(std::set<std::string>(values.begin(), values.end()).size(), values.size())
        << type["name"] << ": values apart";
    enums[type["name"]] = values;
  }
  // One enum for the actor types, and one for backgrounds and one for music in each of three
  // episodes: 1 + 2 * 3 = 7.
  ASSERT_EQ(enums.size(), 7u);
  std::vector<std::string> names;
  for (const auto& entry : tavix::actor_names()) names.push_back(entry.name);
  EXPECT_EQ(enums["actor_type"], names) << "the actor names, no placeholders";
  for (int episode = 1; episode <= 3; ++episode) {
    SCOPED_TRACE(episode);
    const std::string suffix = "_episode_" + std::to_string(episode);
    // One entry per code that names a file in the episode: its files, each once, and the code
    // after them where two codes name the same files.
    for (const auto& [kind, names_of] :
         {std::pair<std::string, std::vector<std::string> (*)(int, uint8_t)>{
              "background", leveltools::background_names},
          {"music", leveltools::music_names}}) {
      const std::vector<std::string>& values = enums[kind + suffix];
      // Walks the enum's values in step with the codes. It moves on only for a code that names a
      // file, so a value missing, added or out of order shows at the first code it affects.
      size_t entry = 0;
      for (int code = 0; code < 256; ++code) {
        std::vector<std::string> files = names_of(episode, uint8_t(code));
        std::string text;
        // Builds the expected text from the file names, leaving out empty ones and repeats. Both
        // sides are wrapped in ", " so that only a whole name counts as present: a.mni is not
        // taken for present because the text holds aa.mni.
        for (const std::string& file : files)
          if (!file.empty() && (", " + text + ", ").find(", " + file + ", ") == std::string::npos)
            text += (text.empty() ? "" : ", ") + file;
        if (text.empty()) continue;
        // Guards the index on the next line; a list that is too short ends the test here instead
        // of being read past its end.
        ASSERT_LT(entry, values.size()) << kind << " code " << code;
        const std::string& value = values[entry++];
        EXPECT_TRUE(value == text || value == text + " #" + std::to_string(code))
            << kind << " code " << code << ": " << value;
      }
      // Reaching the end of the list shows that it holds nothing beyond the codes just walked
      // through.
      EXPECT_EQ(entry, values.size()) << kind;
      EXPECT_LT(values.size(), 60u) << kind << ": only the codes that name a file";
    }
    // The map names its own episode's enums; a code naming no file is kept as its number.
    const tmx::Map map = read_map(levels[size_t(episode - 1)] + ".tmx");
    ASSERT_EQ(map.properties.size(), 2u);
    EXPECT_EQ(map.properties[0].type, "string");
    EXPECT_EQ(map.properties[0].propertytype, "background" + suffix);
    const std::vector<std::string>& backgrounds = enums["background" + suffix];
    const bool entry = std::find(backgrounds.begin(), backgrounds.end(), map.properties[0].value) !=
                       backgrounds.end();
    // In episodes 2 and 3 the value is either an entry or "code" with the number, depending on
    // whether the shared code names a file there. In episode 1 it has to be an entry, as the code
    // was taken from that list.
    EXPECT_TRUE(entry ||
                (episode > 1 && map.properties[0].value == "code " + std::to_string(background)))
        << map.properties[0].value;
    if (episode == 1) {
      EXPECT_TRUE(entry) << map.properties[0].value;
    }
    EXPECT_EQ(map.properties[1].propertytype, "music" + suffix);
    EXPECT_EQ(map.properties[1].value, "code 199");
    EXPECT_EQ(map.object_groups[0].objects[1].properties.at(0).value, "star");
    EXPECT_EQ(map.object_groups[0].objects[1].properties.at(0).propertytype, "actor_type");
    // Whichever form the two codes took in the map, the import has to turn them back into the
    // level's original bytes.
    EXPECT_EQ(import(levels[size_t(episode - 1)] + ".tmx"),
              read_file(levels[size_t(episode - 1)] + ".mni"));
  }
  // A text the drop-downs do not hold is refused with its place.
  tmx::Map map = read_map("A1.tmx");
  // A text that is neither an entry nor a number gives no code. The import has to stop instead of
  // choosing one, and the message names the property and the text.
  map.properties[0].value = "nosuch.mni";
  write_map("E.tmx", map);
  std::string err;
  EXPECT_EQ(run({"import-tmx", path("E.tmx"), "-o", path("E.mni")}, &err), 2);
  EXPECT_NE(
      err.find("map property 'background': 'nosuch.mni' is no entry of the project's drop-downs"),
      std::string::npos)
      << err;
}

TEST_F(TmxRoundTrip, EditsArriveExactlyAndNothingElseChanges) {
  const uint16_t width = 128;
  const std::vector<ACTORRECORD> actors = {{0, 4, 12}, {32, 10, 12}, {38, 16, 5}};
  // Odd cell words are included so that an edit elsewhere also proves that the kept values survive
  // it.
  auto cells = varied_cells(true);
  const int odd_index = 5;        // 12345, shown as solid tile 1543
  // Index 391, column 7 of row 3. It starts as solid tile 100, so painting it with another tile, a
  // masked one or nothing changes the word in each of the three cases.
  cells[3 * width + 7] = 8 * 100; // the cell the tile edits change
  write_file("L.mni", level_bytes(width, actors, cells));
  ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmx")}), 0);
  const tmx::Map exported = read_map("L.tmx");
  const int cell = 3 * width + 7;

  // A case makes one change twice: `edit` on the parsed map, as a user would in Tiled, and
  // `expect` on the actors, cells and background that the expected level is built from.
  struct Case {
    const char* name;
    std::function<void(tmx::Map&)> edit;
    std::function<void(std::vector<ACTORRECORD>&, std::array<uint16_t, MAP_CELLS>&,
                       uint8_t& background)>
        expect;
  };
  auto objects = [](tmx::Map& map) -> std::vector<tmx::Object>& {
    return map.object_groups[0].objects;
  };
  const Case cases[] = {
      {"cell to another solid tile",
       [&](tmx::Map& m) { m.tile_layers[0].gids[cell] = SOLID_FIRSTGID + 1999; },
       [&](auto&, auto& c, auto&) { c[cell] = 8 * 1999; }},
      {"cell to a masked tile",
       [&](tmx::Map& m) { m.tile_layers[0].gids[cell] = MASKED_FIRSTGID + 999; },
       [&](auto&, auto& c, auto&) { c[cell] = 16000 + 40 * 999; }},
      {"cell emptied", [&](tmx::Map& m) { m.tile_layers[0].gids[cell] = 0; },
       [&](auto&, auto& c, auto&) { c[cell] = 0; }},
      {"a kept value's cell painted over",
       [&](tmx::Map& m) { m.tile_layers[0].gids[odd_index] = SOLID_FIRSTGID + 2; },
       [&](auto&, auto& c, auto&) { c[odd_index] = 16; }},
      {"actor moved",
       [&](tmx::Map& m) {
         // Object places are in pixels, 8 to a cell, with y growing downwards: 40 pixels right and
         // 16 up are 5 columns and 2 rows.
         objects(m)[1].x += 8 * 5;
         objects(m)[1].y -= 8 * 2;
       },
       [](auto& a, auto&, auto&) {
         a[1].XPOSITION += 5;
         a[1].YPOSITION -= 2;
       }},
      {"actor moved off the grid by a fraction",
       [&](tmx::Map& m) {
         // A place off the grid goes to the nearest cell. The 3.9 pixels over are less than half a
         // cell and are dropped, while 4.2 are more than half and count as a whole row.
         objects(m)[2].x += 8 * 3 + 3.9;
         objects(m)[2].y += 4.2;
       },
       [](auto& a, auto&, auto&) {
         a[2].XPOSITION += 3;
         a[2].YPOSITION += 1;
       }},
      {"actor added from the tileset",
       [&](tmx::Map& m) {
         // The object brings no name, type or property of its own, so the tile's id is the only
         // thing that says it is a star.
         tmx::Object star;
         star.id = 99;
         star.gid = ACTOR_FIRSTGID + 32; // its type comes from the tile
         star.x = 8 * 50;
         // An object with a tile stands on its lower edge: pixel 328 is the bottom of row 40,
         // since 328 / 8 = 41 and the star's picture is anchored one row up.
         star.y = 8 * 41;
         objects(m).push_back(star);
       },
       [](auto& a, auto&, auto&) {
         a.push_back({32, 50, 40});
       }},
      {"actor added as a plain object",
       [&](tmx::Map& m) {
         tmx::Object point;
         point.id = 99;
         // Without a tile the place is the cell's upper left corner. Pixels 57 and 70 are 7.1 and
         // 8.75 cells, and rounding to the nearest gives cell (7, 9).
         point.x = 8 * 7 + 1;
         point.y = 8 * 9 - 2;
         point.properties = {{"type", "int", "60"}};
         // Put in front of the others, because the order of the objects is the order of the
         // level's actor list and the new actor has to arrive first.
         objects(m).insert(objects(m).begin(), point);
       },
       [](auto& a, auto&, auto&) {
         a.insert(a.begin(), ACTORRECORD{60, 7, 9});
       }},
      {"actor removed", [&](tmx::Map& m) { objects(m).erase(objects(m).begin() + 1); },
       [](auto& a, auto&, auto&) { a.erase(a.begin() + 1); }},
      {"actor retyped",
       [&](tmx::Map& m) { objects(m)[0].properties[0].value = tavix::actor_type_name(45); },
       [](auto& a, auto&, auto&) { a[0].ID = 45; }},
      {"background changed", [&](tmx::Map& m) { m.properties[0].value = "12"; },
       [](auto&, auto&, auto& background) { background = 12; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh copy of the exported map, so the edits do not add up.
    tmx::Map map = exported;
    c.edit(map);
    write_map("E.tmx", map);
    std::vector<ACTORRECORD> expected_actors = actors;
    auto expected_cells = cells;
    // The code that level_bytes writes when none is given, as for L.mni; only the background case
    // changes it.
    uint8_t background = 3;
    c.expect(expected_actors, expected_cells, background);
    EXPECT_EQ(import("E.tmx"), level_bytes(width, expected_actors, expected_cells, background));
  }
}

TEST_F(TmxRoundTrip, WhatIsNoLevelIsRefusedWithItsPlaceAndNothingWritten) {
  // With 512 columns and 64 rows, a cell's index splits easily in the messages below: index 2 *
  // 512 + 3 is cell (3, 2), and (511, 63) is the last cell, the one without storage.
  write_file("L.mni", level_bytes(512, {{0, 4, 12}, {32, 10, 12}}, varied_cells(false)));
  ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmx")}), 0);
  const tmx::Map exported = read_map("L.tmx");
  const std::string exported_text = read_text("L.tmx");
  // Changes the exported text directly, for maps with parts that a parsed tmx::Map is not used to
  // express here, such as chunks or an image layer. Only the first match is replaced; a text that
  // is not found fails the test, as the unchanged map would import without an error.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = exported_text;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  // Sizes the map and its layer alike and fills the layer to match, so the size itself is the only
  // thing left to object to.
  auto resized = [](tmx::Map& m, int width, int height) {
    m.width = m.tile_layers[0].width = width;
    m.height = m.tile_layers[0].height = height;
    m.tile_layers[0].gids.assign(size_t(width) * height, 1);
  };
  // Its first gid lies above those the exported map uses, so gid 5001, the second of its four
  // tiles, belongs to it and to no tileset of the tool.
  tmx::Tileset other;
  other.firstgid = 5000;
  other.name = "other";
  other.tilewidth = other.tileheight = 8;
  other.tilecount = 4;
  other.image = {"o.png", 16, 16};

  // `map_text` runs only when the loop reaches the case, so a case may also write files of its own
  // just before its import. `expected` is what follows the map's path in the message.
  struct Case {
    const char* name;
    std::function<std::string()> map_text;
    const char* expected;
  };
  // Turns an edit of the parsed map into a function that gives the map's text. The edit is
  // captured by value, as the returned function outlives this call; the exported map is captured
  // by reference and copied on each run.
  auto edited = [&](std::function<void(tmx::Map&)> edit) {
    return [&, edit] {
      tmx::Map map = exported;
      edit(map);
      return tmx::write_map(map);
    };
  };
  const std::string data_start = "<data encoding=\"csv\">";
  // The top bits of a gid are TMX's flip flags: 0x80000000 horizontal, 0x40000000 vertical,
  // 0x20000000 diagonal, the last used for rotation. Places are rounded before they are checked,
  // so x = -100, which is -12.5 cells, is reported as column -12, and 1e300 is reported as
  // 1000000000 cells.
  const Case cases[] = {
      {"flipped tile",
       edited([](tmx::Map& m) { m.tile_layers[0].gids[2 * 512 + 3] |= 0x80000000u; }),
       "layer 'tiles' cell (3, 2): the tile is flipped or rotated"},
      {"rotated tile", edited([](tmx::Map& m) { m.tile_layers[0].gids[7] |= 0x20000000u; }),
       "layer 'tiles' cell (7, 0): the tile is flipped or rotated"},
      {"flipped actor",
       edited([](tmx::Map& m) { m.object_groups[0].objects[1].gid |= 0x40000000u; }),
       "object 2: the tile is flipped or rotated"},
      {"infinite map", [&] { return replaced("infinite=\"0\"", "infinite=\"1\""); },
       "map: an infinite map"},
      {"infinite map's chunks",
       [&] {
         // The chunk goes inside the data element while the map still says it is not infinite, so
         // the layer's own check has to catch it.
         return replaced(
             data_start,
             data_start + "<chunk x=\"0\" y=\"0\" width=\"16\" height=\"16\">1</chunk>");
       },
       "layer 'tiles': data in chunks"},
      {"tile size", edited([](tmx::Map& m) { m.tilewidth = 16; }),
       "map: tiles of 16 x 8 pixels, not 8 x 8"},
      {"width", edited([&](tmx::Map& m) { resized(m, 100, 327); }),
       "map: width 100 is not one of 64, 128, 256, 512"},
      {"height", edited([&](tmx::Map& m) { resized(m, 512, 60); }),
       "map: height 60 does not fit width 512"},
      {"second tile layer", edited([](tmx::Map& m) { m.tile_layers.push_back(m.tile_layers[0]); }),
       "map: 2 tile layers"},
      {"no tile layer", edited([](tmx::Map& m) { m.tile_layers.clear(); }), "map: 0 tile layers"},
      {"image layer",
       [&] { return replaced("<objectgroup", "<imagelayer id=\"7\" name=\"sky\"/><objectgroup"); },
       "image layer 'sky': a level has one tile layer"},
      {"group layer",
       [&] { return replaced("<objectgroup", "<group id=\"7\" name=\"parts\"/><objectgroup"); },
       "group 'parts': a level has one tile layer"},
      {"tile of another tileset", edited([&](tmx::Map& m) {
         // The tileset is added together with a cell that uses it, and the message blames the
         // cell: it gives the gid and the name of the tileset the gid falls into.
         m.tilesets.push_back(other);
         m.tile_layers[0].gids[9] = 5001;
       }),
       "layer 'tiles' cell (9, 0): tile 5001 is from an unknown tileset (tileset 'other')"},
      {"actor picture in the tile layer",
       edited([](tmx::Map& m) { m.tile_layers[0].gids[1] = ACTOR_FIRSTGID + 32; }),
       "layer 'tiles' cell (1, 0): tile 3033 is from an unknown tileset (tileset 'actors')"},
      {"tileset that does not say what it is", edited([](tmx::Map& m) {
         // Without a source the tileset is written into the map itself; with one, only the
         // reference would be written and the edit lost. Clearing the properties then takes away
         // what tells the import which tileset this is, and the name "tiles" alone is not enough.
         m.tilesets[0].source.clear();
         m.tilesets[0].properties.clear();
       }),
       "layer 'tiles' cell (0, 0): tile 1 is from an unknown tileset (tileset 'tiles')"},
      {"tileset of the wrong shape", edited([](tmx::Map& m) {
         m.tilesets[1].source.clear();
         m.tilesets[1].tilewidth = 16;
         // Cell 0 of the exported level is a solid tile, so it is set to a masked one to make the
         // first cell the one that meets the changed tileset.
         m.tile_layers[0].gids[0] = MASKED_FIRSTGID;
       }),
       "layer 'tiles' cell (0, 0): tile 2001 is from an unknown tileset (tileset 'masktile')"},
      {"solid tileset of the wrong tile size", edited([](tmx::Map& m) {
         m.tilesets[0].source.clear();
         m.tilesets[0].tilewidth = 16;
       }),
       "layer 'tiles' cell (0, 0): tile 1 is from an unknown tileset (tileset 'tiles')"},
      {"solid tileset of the wrong count", edited([](tmx::Map& m) {
         m.tilesets[0].source.clear();
         // One tile fewer than the 2000 a solid tileset has. The count is part of what makes it
         // that tileset, so even gid 1, which does exist in it, is refused.
         m.tilesets[0].tilecount = 1999;
       }),
       "layer 'tiles' cell (0, 0): tile 1 is from an unknown tileset (tileset 'tiles')"},
      {"missing tileset file",
       [&] { return replaced("source=\"tiles.tsx\"", "source=\"gone.tsx\""); },
       "tileset 'gone.tsx': cannot be read"},
      {"tileset that is a device",
       [&] { return replaced("source=\"tiles.tsx\"", "source=\"/dev/zero\""); },
       "tileset '/dev/zero': cannot be read"},
      {"tileset that is a directory",
       [&] { return replaced("source=\"tiles.tsx\"", "source=\"actors\""); },
       "tileset 'actors': cannot be read"},
      {"object without a type", edited([](tmx::Map& m) {
         // Removes each source of a type: the picture, the property, the object type and the name.
         // A gid left in place would still supply the type of its tile.
         m.object_groups[0].objects[1].gid = 0;
         m.object_groups[0].objects[1].properties.clear();
         m.object_groups[0].objects[1].type.clear();
         m.object_groups[0].objects[1].name.clear();
       }),
       "object 2: no actor type: an int property 'type', or a type's name as a string property "
       "'type', its "
       "object type or its name, names it"},
      {"type that is text but no name",
       edited([](tmx::Map& m) { m.object_groups[0].objects[0].properties[0].value = "0"; }),
       "object 1: no actor type is named '0' (`tavix-level types` lists the names)"},
      {"object type that is no name", edited([](tmx::Map& m) {
         m.object_groups[0].objects[1].properties.clear();
         m.object_groups[0].objects[1].name.clear();
         m.object_groups[0].objects[1].type = "stra";
       }),
       "object 2: no actor type is named 'stra' (`tavix-level types` lists the names)"},
      {"int type property that is no number", edited([](tmx::Map& m) {
         // A property declared int has to hold a number; unlike a string property it is not looked
         // up among the names, hence the different message.
         m.object_groups[0].objects[0].properties[0] = {"type", "int", "seven"};
       }),
       "object 1: the type property 'seven' is no actor type"},
      {"negative type", edited([](tmx::Map& m) {
         m.object_groups[0].objects[0].properties[0] = {"type", "int", "-1"};
       }),
       "object 1: type -1 is not 0 to 32767"},
      {"map width that is no number", [&] { return replaced("width=\"512\"", "width=\"wide\""); },
       "map: width 'wide' is not a whole number"},
      {"object position that is no number", [&] { return replaced(" x=\"80\"", " x=\"eighty\""); },
       "object 2: x 'eighty' is not a number"},
      {"tile past the solid tileset's last", edited([](tmx::Map& m) {
         // Moving the masked tileset up by 100 opens a gap behind the solid one. Gid 2001 then
         // falls to the solid tileset, the last one that starts at or below it, as tile 2000, one
         // past its end. The other cells are set to a valid solid tile so that no other cell can
         // fail first.
         m.tilesets[1].firstgid = MASKED_FIRSTGID + 100;
         m.tile_layers[0].gids.assign(m.tile_layers[0].gids.size(), SOLID_FIRSTGID);
         m.tile_layers[0].gids[0] = SOLID_FIRSTGID + 2000;
       }),
       "layer 'tiles' cell (0, 0): tile 2001 is from an unknown tileset (tileset 'tiles')"},
      {"tile past the masked tileset's last", edited([](tmx::Map& m) {
         m.tilesets[2].firstgid = ACTOR_FIRSTGID + 100;
         // The objects move along with their tileset, so the actors still have their pictures and
         // only the cell is at fault. Gid 3001 is now tile 1000 of the masked tileset, one past
         // its last.
         for (tmx::Object& object : m.object_groups[0].objects) object.gid += 100;
         m.tile_layers[0].gids.assign(m.tile_layers[0].gids.size(), SOLID_FIRSTGID);
         m.tile_layers[0].gids[0] = MASKED_FIRSTGID + 1000;
       }),
       "layer 'tiles' cell (0, 0): tile 3001 is from an unknown tileset (tileset 'masktile')"},
      {"actor picture without its id",
       [&] {
         std::string tileset = read_text("actors.tsx");
         const size_t at = tileset.find("<tile id=\"0\">");
         EXPECT_NE(at, std::string::npos);
         // Written under a name of its own, because the cases after this one still refer to
         // actors.tsx.
         write_text("noid.tsx", tileset.replace(at, 14, "<tile>"));
         return replaced("source=\"actors.tsx\"", "source=\"noid.tsx\"");
       },
       "tileset 'noid.tsx' tile: no id"},
      {"object left of the map",
       edited([](tmx::Map& m) { m.object_groups[0].objects[1].x = -100; }),
       "object 2: cell (-12, 12) is outside the map"},
      {"object far out", edited([](tmx::Map& m) { m.object_groups[0].objects[1].x = 1e300; }),
       "object 2: cell (1000000000, 12) is outside the map"},
      {"object below the map",
       edited([](tmx::Map& m) { m.object_groups[0].objects[0].y += 8 * 60; }),
       "object 1: cell (4, 72) is outside the map"},
      {"object of a tile picture",
       edited([](tmx::Map& m) { m.object_groups[0].objects[0].gid = SOLID_FIRSTGID + 4; }),
       "object 1: tile 5 is not an actor picture (tileset 'tiles')"},
      {"zstd data",
       [&] {
         // Replaces the data from its opening tag up to the closing one, which stays. The import
         // has to name the compression it cannot read instead of reporting damaged data.
         std::string text = exported_text;
         const size_t start = text.find(data_start), end = text.find("</data>");
         return text.replace(start, end - start,
                             "<data encoding=\"base64\" compression=\"zstd\">KLUv/QBYAQAA");
       },
       "layer 'tiles': zstd-compressed data is not supported"},
      {"too many actors", edited([](tmx::Map& m) {
         // The actor list's length is stored in words, three to an actor, in one 16-bit word:
         // 21845 * 3 = 65535 is the most it can say. The loop stops one object above that.
         auto& objects = m.object_groups[0].objects;
         while (objects.size() <= size_t(MAX_SAVED_ACTORS)) objects.push_back(objects[1]);
         // The copies share the id of the object they were made from, so the last one gets its
         // own, which shows that the message names the object that is too many.
         objects.back().id = 77777;
       }),
       "object 77777: more actors than the 21845 a level can hold"},
      {"background out of range", edited([](tmx::Map& m) { m.properties[0].value = "256"; }),
       "map property 'background': needs to be an int property of 0 to 255"},
      {"music missing", edited([](tmx::Map& m) { m.properties.erase(m.properties.begin() + 2); }),
       "map property 'music'"},
      {"kept values of the wrong form", edited([](tmx::Map& m) {
         // A semicolon stands where the comma between x and y belongs, so the entry cannot be
         // split into a cell and a value.
         m.properties.push_back({"cell_values", "string", "3;4=5"});
       }),
       "map property 'cell_values': '3;4=5' is not x,y=value"},
      {"kept value for the cell without storage", edited([](tmx::Map& m) {
         // Column 511 of row 63 is index 32767. The map shows that cell, but the level file stores
         // only the 32767 words before it, so a value kept for it would have nowhere to go.
         m.properties.push_back({"cell_values", "string", "511,63=8"});
       }),
       "map property 'cell_values': cell (511, 63) is not a stored cell"},
      {"kept value past a word", edited([](tmx::Map& m) {
         m.properties.push_back({"cell_values", "string", "3,4=65536"});
       }),
       "map property 'cell_values': value 65536 is not a 16-bit word"},
      {"kept value left of the map", edited([](tmx::Map& m) {
         m.properties.push_back({"cell_values", "string", "-1,4=5"});
       }),
       "map property 'cell_values': cell (-1, 4) is not a stored cell"},
      {"kept value above the map", edited([](tmx::Map& m) {
         m.properties.push_back({"cell_values", "string", "4,-1=5"});
       }),
       "map property 'cell_values': cell (4, -1) is not a stored cell"},
      {"kept value right of the map", edited([](tmx::Map& m) {
         m.properties.push_back({"cell_values", "string", "512,0=5"});
       }),
       "map property 'cell_values': cell (512, 0) is not a stored cell"},
      {"kept value below the map", edited([](tmx::Map& m) {
         m.properties.push_back({"cell_values", "string", "0,64=5"});
       }),
       "map property 'cell_values': cell (0, 64) is not a stored cell"},
      {"not XML", [] { return std::string("<map width=\"512\""); }, "map: not well-formed XML"},
      {"not a map", [] { return std::string("<tileset/>"); }, "map: not a TMX map"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_text("B.tmx", c.map_text());
    std::string err;
    EXPECT_EQ(run({"import-tmx", path("B.tmx"), "-o", path("out.mni")}, &err), 2);
    // The message has to begin with the map's path, so that a user with several maps can tell
    // which one is meant.
    EXPECT_NE(err.find(path("B.tmx") + ": " + c.expected), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
    EXPECT_FALSE(file_exists("out.mni"));
    // Removes a level that a failed case may have written, so that it does not make the following
    // cases fail too.
    std::filesystem::remove(dir() / "out.mni");
  }
}

TEST_F(TmxRoundTrip, LevelsAMapCannotGiveBackAreRefusedAtExport) {
  // 6 header bytes, 12 for two actors and 65534 for the 32767 cell words make the 65552 bytes that
  // the messages below mention.
  const auto good = level_bytes(128, {{0, 4, 12}, {32, 10, 12}}, varied_cells(false));
  // Words in a level file are stored low byte first.
  auto set_word = [](std::vector<uint8_t>& bytes, size_t offset, uint16_t value) {
    bytes[offset] = uint8_t(value);
    bytes[offset + 1] = uint8_t(value >> 8);
  };
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> breakage;
    const char* expected;
  };
  // The offsets follow the file's layout: the width at 2, the list's word count at 4, then three
  // words to an actor. The second actor therefore has its type at 12, its column at 14 and its row
  // at 16. Column 128 and row 256 are the first ones outside a level of 128 x 256 cells.
  const Case cases[] = {
      {"width", [&](auto& b) { set_word(b, 2, 100); }, "width 100 is not one of 64, 128, 256, 512"},
      {"odd word count", [&](auto& b) { set_word(b, 4, 7); },
       "actor word count 7 is not a multiple of 3"},
      {"trailing bytes", [](auto& b) { b.push_back(0); },
       "file is 65553 bytes, not the 65552 its header implies"},
      {"short file", [](auto& b) { b.pop_back(); }, "file is 65551 bytes, not the 65552"},
      {"deleted entry", [&](auto& b) { set_word(b, 12, 0xFFFF); },
       "actor 2 has type -1, which a saved level cannot hold"},
      {"actor outside", [&](auto& b) { set_word(b, 14, 128); },
       "actor 2 at (128, 12) is outside the map"},
      {"actor on the row just below", [&](auto& b) { set_word(b, 16, 256); },
       "actor 2 at (10, 256) is outside the map"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto bytes = good;
    c.breakage(bytes);
    write_file("B.mni", bytes);
    std::string err;
    // The output folder does not exist yet, so its absence afterwards shows that the level is
    // checked before even the folder is made.
    EXPECT_EQ(run({"export-tmx", path("B.mni"), "-o", path("out/B.tmx")}, &err), 2);
    EXPECT_NE(err.find(path("B.mni") + ": " + c.expected), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir() / "out")) << "nothing is written";
    // The same level among the good ones of an episode refuses the whole episode.
    std::filesystem::create_directories(dir() / "episode");
    // The good level comes first by name. An export that checked and wrote level by level would
    // leave its map behind before it met the broken A2.
    write_file("episode/A1.mni", good);
    write_file("episode/A2.mni", bytes);
    EXPECT_EQ(run({"export-episode", path("episode"), "--episode", "1", "-o", path("out")}, &err),
              2);
    EXPECT_NE(err.find(path("episode/A2.mni") + ": " + c.expected), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir() / "out")) << "nothing is written";
  }
}

TEST_F(TmxRoundTrip, TilesetsAndPicturesAreRewrittenOnlyWhenTheyDiffer) {
  write_file("L.mni", level_bytes(256, {{0, 4, 12}}, varied_cells(false)));
  ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmx")}), 0);
  // A day back is far more than any file system's time resolution, so a file written again during
  // the test is sure to have a different time.
  const auto old_time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  const char* shared[] = {"tiles.tsx",    "tiles.png",  "masktile.tsx",
                          "masktile.png", "actors.tsx", "actors/0.png"};
  for (const char* name : shared) std::filesystem::last_write_time(dir() / name, old_time);
  std::filesystem::last_write_time(dir() / "L.tmx", old_time);
  // The hand edit itself already moves this file's time, so the content check after the loop is
  // what shows that the export put it right.
  write_text("masktile.tsx", "changed by hand");
  ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmx")}), 0);
  for (const char* name : shared) {
    SCOPED_TRACE(name);
    const bool rewritten = std::filesystem::last_write_time(dir() / name) != old_time;
    // The other shared files keep the old time, as their content is what the export would write
    // again.
    EXPECT_EQ(rewritten, std::string(name) == "masktile.tsx");
  }
  EXPECT_NE(read_text("masktile.tsx"), "changed by hand");
  EXPECT_NE(std::filesystem::last_write_time(dir() / "L.tmx"), old_time)
      << "the map itself is always written";
}

TEST_F(TmxRoundTrip, TilesetsAreKnownByWhatTheyHoldNotByTheirFileNames) {
  const auto bytes = level_bytes(512, {{0, 4, 12}, {32, 10, 12}}, varied_cells(true));
  write_file("L.mni", bytes);
  ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmx")}), 0);
  // The solid and masked tilesets swap file names; the map follows them.
  std::filesystem::rename(dir() / "tiles.tsx", dir() / "swap.tsx");
  // A third name is needed for the exchange, as renaming directly would overwrite one of the two
  // files.
  std::filesystem::rename(dir() / "masktile.tsx", dir() / "tiles.tsx");
  std::filesystem::rename(dir() / "swap.tsx", dir() / "masktile.tsx");
  std::string text = read_text("L.tmx");
  const size_t solid = text.find("source=\"tiles.tsx\""),
               masked = text.find("source=\"masktile.tsx\"");
  ASSERT_NE(solid, std::string::npos);
  ASSERT_NE(masked, std::string::npos);
  // The later reference is replaced first. The two texts differ in length, so replacing the
  // earlier one first would shift the offset already found for the other. This relies on the solid
  // tileset being listed first.
  text.replace(masked, std::strlen("source=\"masktile.tsx\""), "source=\"tiles.tsx\"");
  text.replace(solid, std::strlen("source=\"tiles.tsx\""), "source=\"masktile.tsx\"");
  write_text("L.tmx", text);
  // The first gids in the map were not touched, and each reference still leads to the same
  // content, so the cells mean the same tiles as before.
  EXPECT_EQ(import("L.tmx"), bytes);
}

TEST_F(TmxRoundTrip, ImportReplacesALinkedLevelThroughItsLink) {
  const auto bytes = level_bytes(64, {{0, 4, 12}}, varied_cells(false));
  write_file("L.mni", bytes);
  ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmx")}), 0);
  std::filesystem::create_directories(dir() / "levels");
  // Three bytes that are no level, so the comparison at the end can only pass if the import has
  // written through the link.
  write_file("levels/real.mni", {1, 2, 3});
  // A relative target is resolved from the folder the link is in, which is the test directory.
  std::filesystem::create_symlink("levels/real.mni", dir() / "Z1.mni");
  std::string err;
  ASSERT_EQ(run({"import-tmx", path("L.tmx"), "-o", path("Z1.mni")}, &err), 0) << err;
  // Writing a new file and renaming it over the output name would have put an ordinary file in
  // place of the link and left the real level as it was.
  EXPECT_TRUE(std::filesystem::is_symlink(dir() / "Z1.mni")) << "the link stays";
  EXPECT_EQ(read_file("levels/real.mni"), bytes);
}

// The largest type a level file holds, which no table row has, comes back as it is.
TEST_F(TmxRoundTrip, TheLargestActorTypeComesBack) {
  // Such a type has no name for the map to show, so it has to travel as a number, here through the
  // JSON form.
  const auto bytes = level_bytes(64, {{0, 4, 12}, {32767, 5, 12}}, varied_cells(false));
  write_file("L.mni", bytes);
  ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmj")}), 0);
  EXPECT_EQ(import("L.tmj"), bytes);
}

// A type given by name, as a Tiled user gives it, arrives as the type of that name.
TEST_F(TmxRoundTrip, ATypeGivenByNameArrivesAsThatType) {
  write_file("L.mni", level_bytes(64, {{0, 4, 12}, {32, 10, 12}}, varied_cells(false)));
  ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmx")}), 0);
  const tmx::Map exported = read_map("L.tmx");
  struct Case {
    const char* name;
    std::function<void(tmx::Object&)> edit;
  };
  // Types 32 and 295 are both stars, and the number in "star #295" tells them apart. In the first
  // three cases the object keeps the picture of type 32 but says something else in a single place,
  // so its own word has to count for more than the picture.
  const Case cases[] = {
      {"object type",
       [](tmx::Object& o) {
         o.properties.clear();
         o.name.clear();
         o.type = "star #295";
       }},
      {"name in another case",
       [](tmx::Object& o) {
         o.properties.clear();
         o.type.clear();
         o.name = "Star #295";
       }},
      {"string property",
       [](tmx::Object& o) {
         // The lookup ignores case for a property as it does for a name.
         o.properties = {{"type", "string", "STAR #295"}};
         o.type.clear();
         o.name.clear();
       }},
      {"string enum",
       [](tmx::Object& o) {
         // Type and Name still say "star" here, so the property wins as the one that differs. Its
         // property type is not the one the export writes, and that makes no difference.
         o.properties = {{"type", "string", "star #295", "actor_name"}};
       }},
      {"a point without its tile",
       [](tmx::Object& o) {
         // Without a picture the place means the cell's upper left corner, so y is 96 for row 12;
         // with the picture, whose lower edge counts, it would be 104.
         o.gid = 0;
         o.properties.clear();
         o.name.clear();
         o.type = "star #295";
         o.x = 80;
         o.y = 96;
       }},
  };
  const auto expected = level_bytes(64, {{0, 4, 12}, {295, 10, 12}}, varied_cells(false));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tmx::Map map = exported;
    c.edit(map.object_groups[0].objects[1]);
    write_map("E.tmx", map);
    EXPECT_EQ(import("E.tmx"), expected);
  }
}

// The actor type shows three times in Tiled: the type drop-down, the object's Type and its Name.
// The one that differs from the other two is the user's edit; what no one edit explains is refused.
TEST_F(TmxRoundTrip, AnEditOfTheTypeTheNameOrTheDropDownTakesEffect) {
  write_file("L.mni", level_bytes(64, {{0, 4, 12}, {32, 10, 12}}, varied_cells(false)));
  ASSERT_EQ(run({"export-tmx", path("L.mni"), "-o", path("L.tmx")}), 0);
  const tmx::Map exported = read_map("L.tmx");
  const tmx::Object star = exported.object_groups[0].objects[1];
  // The cases below depend on these two starting values: an edit can only be recognised as the odd
  // one out if the export left the three in agreement.
  ASSERT_EQ(star.name, "star");
  ASSERT_EQ(star.type, "star");
  // The label used in messages, number and name together, as in "59 health".
  const std::string health = leveltools::actor_type_label(59);
  struct Case {
    const char* name;
    std::function<void(tmx::Object&)> edit;
    int16_t type;        // what arrives; -1: refused
    std::string message; // on stderr, after the map's name
  };
  // A change by object type or name is reported, because the property that the tool itself writes
  // says something else. A change of the property is taken without a message, and so is an object
  // on which only one of the three speaks.
  const Case cases[] = {
      {"object type", [](tmx::Object& o) { o.type = "health"; }, 59,
       "object 2: retyped to " + health + " by its object type"},
      {"name, in capitals", [](tmx::Object& o) { o.name = "HEALTH"; }, 59,
       "object 2: retyped to " + health + " by its name"},
      {"the drop-down", [](tmx::Object& o) { o.properties[0].value = "health"; }, 59, ""},
      {"an earlier export's number",
       [](tmx::Object& o) {
         // Older maps hold the type as an int property; it is weighed against the Type and the
         // Name just like a text.
         o.properties[0] = {"type", "int", "59", "actor_type"};
       },
       59, ""},
      {"nothing", [](tmx::Object&) {}, 32, ""},
      {"a name alone",
       [](tmx::Object& o) {
         o.properties.clear();
         o.type.clear();
         o.name = "health";
       },
       59, ""},
      // A type without a row has no name, so its Type and Name are empty: naming it is one edit.
      {"name given to a type without a row",
       [](tmx::Object& o) {
         // Type 9 has no name, so the export would leave Type and Name empty. An empty Type next
         // to a new Name is therefore what an untouched object of this type looks like after one
         // edit, and the Name wins.
         o.properties[0] = {"type", "int", "9"};
         o.type.clear();
         o.name = "health";
       },
       59, "object 2: retyped to " + health + " by its name"},
      {"all three apart",
       [](tmx::Object& o) {
         // Property, Type and Name give three different answers, so there is no pair that agrees
         // and could show which one was edited.
         o.properties[0].value = "health";
         o.type = "springboard";
       },
       -1,
       "object 2: its type property 'health', object type 'springboard' and name 'star' name "
       "different actor types; "
       "make them agree"},
      // A named type's Type cleared and its Name changed: two that disagree, neither the odd one.
      {"object type cleared, name changed",
       [](tmx::Object& o) {
         // Unlike type 9 above, a star is exported with its Type filled in. An empty Type is thus
         // a change of its own, and with the Name changed as well it cannot be told which of the
         // two is meant.
         o.type.clear();
         o.name = "health";
       },
       -1,
       "object 2: its type property 'star' and name 'health' name different actor types; make "
       "them agree"},
      {"a name that is no type", [](tmx::Object& o) { o.name = "my star"; }, -1,
       "object 2: no actor type is named 'my star' (`tavix-level types` lists the names)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tmx::Map map = exported;
    c.edit(map.object_groups[0].objects[1]);
    write_map("E.tmx", map);
    std::string err;
    // Removes the level of the case before, so that it cannot pass for this one's result, nor make
    // a refused case look as if it had written something.
    std::filesystem::remove(dir() / "out.mni");
    EXPECT_EQ(run({"import-tmx", path("E.tmx"), "-o", path("out.mni")}, &err), c.type < 0 ? 2 : 0);
    if (c.type < 0) {
      // The whole text is compared, so a second message would fail too. A refusal starts with the
      // program's name; the note on a retyped actor further down starts with the map's path.
      EXPECT_EQ(err, "tavix-level: " + path("E.tmx") + ": " + c.message + "\n");
      EXPECT_FALSE(file_exists("out.mni"));
      continue;
    }
    EXPECT_EQ(err, c.message.empty() ? "" : path("E.tmx") + ": " + c.message + "\n");
    EXPECT_EQ(read_file("out.mni"),
              level_bytes(64, {{0, 4, 12}, {c.type, 10, 12}}, varied_cells(false)));
  }
}

// What the JSON maps, the names and the worlds bring: refused with the reason, status 2, one
// line and nothing written.
TEST_F(TmxRoundTrip, TheNewInputsAreRefusedWithTheirReason) {
  write_file("A1.mni", level_bytes(64, {{0, 4, 12}, {32, 10, 12}}, varied_cells(false)));
  // Exported into a folder of its own together with its tilesets, so that the edited maps written
  // there later find the files they refer to.
  ASSERT_EQ(run({"export-tmx", path("A1.mni"), "-o", path("maps/A1.tmj")}), 0);
  const std::string exported = read_text("maps/A1.tmj");
  // Parses the exported text anew for each edit and returns the result as text, so the cases do
  // not influence each other.
  const auto json_edited = [&](const std::function<void(nlohmann::json&)>& edit) {
    auto map = nlohmann::json::parse(exported);
    edit(map);
    return map.dump();
  };
  // Tiled always writes the map's size and its tiles' size; a map without one is no map of
  // a level.
  const auto json_without = [&](const char* member) {
    return json_edited([member](nlohmann::json& m) { m.erase(member); });
  };
  // Builds the smallest world the import needs to get as far as the map names. Of the maps named
  // below only A1.tmj exists. B1.tmj is still refused for its name and not as missing, so the name
  // is checked against the episode before the file is looked for.
  const auto world_of = [](const std::vector<std::string>& maps) {
    nlohmann::json world = {{"type", "world"}, {"maps", nlohmann::json::array()}};
    for (const auto& map : maps) world["maps"].push_back({{"fileName", map}, {"x", 0}, {"y", 0}});
    return world.dump();
  };
  struct Case {
    const char* name;
    const char* file; // in maps/
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"unknown type name", "B.tmj", json_edited([](nlohmann::json& m) {
         // Layer 1 is the object group and its object 1 the star. The explicit array keeps the
         // nested braces a list with one property; left to itself, the JSON library could read
         // such braces as an object.
         m["layers"][1]["objects"][1]["properties"] =
             nlohmann::json::array({{{"name", "type"}, {"type", "string"}, {"value", "stra"}}});
       }),
       "object 2: no actor type is named 'stra' (`tavix-level types` lists the names)"},
      {"JSON map with a layer that is no object", "B.tmj",
       json_edited([](nlohmann::json& m) { m["layers"].push_back(3); }),
       "map layers: an entry that is not a JSON object"},
      {"JSON map with a second tile layer", "B.tmj",
       json_edited([](nlohmann::json& m) { m["layers"].push_back(m["layers"][0]); }),
       "map: 2 tile layers, a level has exactly one"},
      {"JSON map with a layer of text gids", "B.tmj",
       json_edited([](nlohmann::json& m) { m["layers"][0]["data"][3] = "8"; }),
       "layer 'tiles': gid '\"8\"' is not a tile number"},
      {"infinite JSON map", "B.tmj", json_edited([](nlohmann::json& m) { m["infinite"] = true; }),
       "map: an infinite map"},
      {"JSON map without its width", "B.tmj", json_without("width"), "map: no width"},
      {"JSON map without its height", "B.tmj", json_without("height"), "map: no height"},
      {"JSON map without its tile width", "B.tmj", json_without("tilewidth"), "map: no tilewidth"},
      {"JSON map without its tile height", "B.tmj", json_without("tileheight"),
       "map: no tileheight"},
      {"JSON layer without its width", "B.tmj",
       json_edited([](nlohmann::json& m) { m["layers"][0].erase("width"); }),
       "layer 'tiles': no width"},
      {"JSON layer without its height", "B.tmj",
       json_edited([](nlohmann::json& m) { m["layers"][0].erase("height"); }),
       "layer 'tiles': no height"},
      {"JSON map with a tileset of its own", "B.tmj", json_edited([](nlohmann::json& m) {
         // An embedded tileset, four tiles from gid 5000 on. It is allowed to be there; what is
         // refused is the cell that uses one of its tiles.
         m["tilesets"].push_back({{"firstgid", 5000},
                                  {"name", "other"},
                                  {"tilewidth", 8},
                                  {"tileheight", 8},
                                  {"tilecount", 4},
                                  {"columns", 2},
                                  {"image", "o.png"},
                                  {"imagewidth", 16},
                                  {"imageheight", 16}});
         m["layers"][0]["data"][9] = 5001;
       }),
       "layer 'tiles' cell (9, 0): tile 5001 is from an unknown tileset (tileset 'other')"},
      {"JSON that is cut short", "B.tmj", exported.substr(0, 100), "map: not well-formed JSON"},
      {"JSON that is no map", "B.tmj", "{\"type\": \"tileset\"}", "map: not a Tiled JSON map"},
      {"neither XML nor JSON", "B.tmx", "width=64",
       "map: neither XML nor JSON; this tool reads Tiled's TMX maps"},
      {"world naming a missing map", "episode-1.world", world_of({"A1.tmj", "A3.tmj"}),
       "world 'episode-1.world': map 'A3.tmj' does not exist"},
      {"level name outside the episode", "episode-1.world", world_of({"A1.tmj", "B1.tmj"}),
       "world 'episode-1.world': map 'B1.tmj' is no level of episode 1 (A1.mni, A2.mni"},
      {"world of no episode", "levels.world", world_of({"A1.tmj"}),
       "world 'levels.world': cannot tell its episode; name it episode-N.world or give --episode "
       "N"},
      {"world that is no world", "episode-1.world", "[]",
       "world 'episode-1.world': not a Tiled world"},
      {"world with a map of no file name", "episode-1.world", R"({"maps": [{"x": 0, "y": 0}]})",
       "world 'episode-1.world': a map without a fileName"},
      {"world with a file name that is no text", "episode-1.world",
       R"({"maps": [{"fileName": 1}]})", "world 'episode-1.world': a map without a fileName"},
      {"world with a map that is no object", "episode-1.world", R"({"maps": ["A1.tmj"]})",
       "world 'episode-1.world': a map without a fileName"},
  };
  // Made beforehand, so that the check for an empty folder after each case has a folder to look
  // at.
  std::filesystem::create_directories(dir() / "out");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = "maps/" + std::string(c.file);
    write_text(file, c.text);
    // The file's ending decides both the command and the output: a world is imported into a
    // folder, a single map into a level file.
    const bool world = file.find(".world") != std::string::npos;
    std::string err;
    EXPECT_EQ(run({world ? "import-episode" : "import-tmx", path(file), "-o",
                   path(world ? "out" : "out/B.mni")},
                  &err),
              2);
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    // One line even for inputs that fail early in the parser, so the reason is not buried under
    // messages that follow from it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
    EXPECT_TRUE(std::filesystem::is_empty(dir() / "out")) << "nothing is written";
    std::filesystem::remove(dir() / file);
  }
}

// Every episode's world comes back: its levels by that episode's names, byte for byte, from
// maps of either form.
TEST_F(TmxRoundTrip, EachEpisodesWorldImportsItsOwnLevels) {
  initialise_globals();
  // Episode 1 goes by way of TMX and episode 3 by way of JSON, and both include a bonus level,
  // whose name does not carry the episode's letter.
  const struct {
    int episode;
    std::vector<std::string> levels;
    const char* format; // "" for the default, TMX
  } cases[] = {{1, {"A1.mni", "bonus2.mni"}, ""}, {3, {"C1.mni", "C7.mni", "bonus5.mni"}, "json"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.episode);
    const std::string folder = "e" + std::to_string(c.episode),
                      back = "back" + std::to_string(c.episode);
    std::map<std::string, std::vector<uint8_t>> originals;
    std::filesystem::create_directories(dir() / folder);
    for (size_t i = 0; i < c.levels.size(); ++i) {
      // The second level of each episode gets the odd cell words, and the star stands one column
      // further right in each level, so two exchanged levels would not compare equal.
      originals[c.levels[i]] =
          level_bytes(64, {{0, 4, 12}, {32, int16_t(10 + i), 12}}, varied_cells(i == 1));
      write_file(folder + "/" + c.levels[i], originals[c.levels[i]]);
    }
    const std::string episode = std::to_string(c.episode);
    // The maps go into a folder below the levels, while the graphics are taken from the test
    // directory through --dir, as the level folder has none.
    std::vector<std::string> args = {"export-episode", path(folder), "--episode",
                                     episode,          "-o",         path(folder + "/maps"),
                                     "--dir",          path(".")};
    // An empty format adds no option at all, so the TMX case tests the default.
    if (*c.format) args.insert(args.end(), {"--format", c.format});
    std::string err;
    ASSERT_EQ(run(args, &err), 0) << err;
    // Cuts the four characters of ".mni" off the level's name: A1.mni gives A1.tmx, or C1.tmj in
    // the JSON case.
    const std::string first_map = folder + "/maps/" +
                                  c.levels[0].substr(0, c.levels[0].size() - 4) +
                                  (*c.format ? ".tmj" : ".tmx");
    EXPECT_EQ(read_text(first_map).at(0), *c.format ? '{' : '<') << first_map;
    // Imports into an empty folder, so what is found there afterwards can only come from the
    // import.
    std::filesystem::create_directories(dir() / back);
    ASSERT_EQ(run({"import-episode", path(folder + "/maps/episode-" + episode + ".world"), "-o",
                   path(back)},
                  &err),
              0)
        << err;
    size_t written = 0;
    // Counts the files besides comparing them, as a level too many would not show in the
    // comparison by name.
    for (const auto& entry : std::filesystem::directory_iterator(dir() / back))
      written += entry.is_regular_file();
    EXPECT_EQ(written, c.levels.size());
    for (const auto& [name, bytes] : originals)
      EXPECT_EQ(read_file(back + "/" + name), bytes) << name;
  }
}

// A JSON map may leave out what Tiled leaves at its default; an actor picture needs both its
// anchors, or the actor would stand nowhere the map shows.
TEST_F(TmxRoundTrip, JsonDefaultsAreReadAndAnActorPictureWithoutAnAnchorIsRefused) {
  const std::vector<uint8_t> level =
      level_bytes(64, {{0, 4, 12}, {32, 10, 12}}, varied_cells(false));
  write_file("A1.mni", level);
  ASSERT_EQ(run({"export-tmx", path("A1.mni"), "-o", path("maps/A1.tmj")}), 0);
  auto map = nlohmann::json::parse(read_text("maps/A1.tmj"));
  // erase gives the number of members it removed. Asking for 1 makes sure that the export does
  // write the member, since otherwise leaving it out would test nothing.
  ASSERT_EQ(map.erase("infinite"), 1u);
  write_text("maps/A1.tmj", map.dump());
  std::string err;
  ASSERT_EQ(run({"import-tmx", path("maps/A1.tmj"), "-o", path("back.mni")}, &err), 0) << err;
  EXPECT_EQ(read_file("back.mni"), level);

  // Without either anchor, or with one farther than any actor's picture reaches.
  const std::string tileset = read_text("maps/actors.tsj");
  // 64 cells is the limit, so 65 and -65 are the nearest values past it on either side. They get
  // the same message as an anchor that is left out.
  const struct {
    const char* anchor;
    std::optional<int> value; // nullopt: left out
  } cases[] = {
      {"anchor_x", std::nullopt}, {"anchor_y", std::nullopt}, {"anchor_x", 65}, {"anchor_y", -65}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.anchor) + (c.value ? " " + std::to_string(*c.value) : " left out"));
    // Starts from the tileset as exported, so that only one anchor is wrong at a time. The first
    // tile is the hero's picture, which object 1 uses.
    auto actors = nlohmann::json::parse(tileset);
    auto& properties = actors["tiles"][0]["properties"];
    const auto named = [&](const nlohmann::json& p) { return p["name"] == c.anchor; };
    if (c.value)
      (*std::find_if(properties.begin(), properties.end(), named))["value"] = *c.value;
    else
      properties.erase(std::remove_if(properties.begin(), properties.end(), named),
                       properties.end());
    write_text("maps/actors.tsj", actors.dump());
    std::filesystem::remove(dir() / "out.mni");
    EXPECT_EQ(run({"import-tmx", path("maps/A1.tmj"), "-o", path("out.mni")}, &err), 2);
    EXPECT_NE(err.find("object 1: its actor picture has no anchor_x and anchor_y"),
              std::string::npos)
        << err;
    EXPECT_FALSE(file_exists("out.mni"));
  }
}

// An actor picture's anchor may lie up to 64 cells from its corner either way: the actor stands
// that far from where the picture's corner is.
TEST_F(TmxRoundTrip, AnActorPicturesAnchorReachesSixtyFourCellsEachWay) {
  // The map has to be large enough for the moved hero: with an anchor_x of 0 before, column 4
  // would become 68, past the edge of a map 64 wide.
  write_file("A1.mni", level_bytes(128, {{0, 4, 12}, {32, 10, 12}}, varied_cells(false)));
  ASSERT_EQ(run({"export-tmx", path("A1.mni"), "-o", path("maps/A1.tmj")}), 0);
  auto actors = nlohmann::json::parse(read_text("maps/actors.tsj"));
  auto& properties = actors["tiles"][0]["properties"];
  int moved_x = 0, moved_y = 0;
  for (auto& property : properties) {
    if (property["name"] == "anchor_x") {
      // The object itself stays where it is, and its column is the corner's plus the anchor.
      // Raising the anchor to 64 moves the actor right by the difference to the old value.
      moved_x = 64 - property["value"].get<int>();
      property["value"] = 64;
    } else if (property["name"] == "anchor_y") {
      // Lowering an anchor that counts upwards moves the actor down: from 1 to -64 is 65 rows,
      // which takes row 12 to row 77.
      moved_y = property["value"].get<int>() + 64; // counted upwards from the corner
      property["value"] = -64;
    }
  }
  write_text("maps/actors.tsj", actors.dump());
  std::string err;
  ASSERT_EQ(run({"import-tmx", path("maps/A1.tmj"), "-o", path("out.mni")}, &err), 0) << err;
  EXPECT_EQ(read_file("out.mni"),
            level_bytes(128, {{0, int16_t(4 + moved_x), int16_t(12 + moved_y)}, {32, 10, 12}},
                        varied_cells(false)));
}

// The output's ending names the form unless --format does; an ending that names neither
// form takes either, and the map comes back from it byte for byte.
TEST_F(TmxRoundTrip, FormatOptionChoosesTheFormWhereTheEndingDoesNot) {
  const std::vector<uint8_t> level =
      level_bytes(64, {{0, 4, 12}, {32, 10, 12}}, varied_cells(false));
  write_file("A1.mni", level);
  // An .xml ending gives TMX unless the option says otherwise, while .json and .tmj mean JSON
  // without it. The first character tells which form was really written.
  const struct {
    const char* out;
    const char* format; // "" for none
    char first;         // '<' TMX, '{' JSON
  } cases[] = {
      {"a.xml", "json", '{'},  {"b.xml", "tmx", '<'}, {"c.xml", "", '<'},
      {"d.json", "json", '{'}, {"e.json", "", '{'},   {"f.tmj", "", '{'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const std::string out = "maps/" + std::string(c.out);
    std::vector<std::string> args = {"export-tmx", path("A1.mni"), "-o", path(out)};
    if (*c.format) args.insert(args.end(), {"--format", c.format});
    std::string err;
    ASSERT_EQ(run(args, &err), 0) << err;
    EXPECT_EQ(read_text(out).at(0), c.first);
    // For a.xml this imports JSON from a file with an XML ending, so the reader has to go by the
    // content and not by the name.
    EXPECT_EQ(import(out), level);
  }
}

// A tileset of one's own may give an actor picture's type as a number: an object placed from
// it that says nothing itself is that type.
TEST_F(TmxRoundTrip, AnActorPicturesTypeMayBeANumber) {
  const auto cells = varied_cells(false);
  write_file("A1.mni", level_bytes(64, {{0, 4, 12}, {32, 10, 12}}, cells));
  ASSERT_EQ(run({"export-tmx", path("A1.mni"), "-o", path("maps/A1.tmj")}), 0);
  auto actors = nlohmann::json::parse(read_text("maps/actors.tsj"));
  for (auto& tile : actors["tiles"])
    if (tile["id"] == 32)
      for (auto& property : tile["properties"])
        if (property["name"] == "type")
          property = {{"name", "type"}, {"type", "int"}, {"value", 32}};
  write_text("maps/actors.tsj", actors.dump());
  auto map = nlohmann::json::parse(read_text("maps/A1.tmj"));
  // The object has only an id, a tile and a place, so its type can come from nowhere but the
  // tile's property. Its lower edge at 8 * 41 puts it in row 40.
  map["layers"][1]["objects"].push_back(
      {{"id", 9}, {"gid", ACTOR_FIRSTGID + 32}, {"x", 8 * 50}, {"y", 8 * 41}});
  write_text("maps/A1.tmj", map.dump());
  EXPECT_EQ(import("maps/A1.tmj"),
            level_bytes(64, {{0, 4, 12}, {32, 10, 12}, {32, 50, 40}}, cells));
}

// The codes' warning and the names' list.
TEST_F(TmxRoundTrip, CheckWarnsOfCodesThatNameNoFileAndTypesListsTheNames) {
  struct Case {
    const char* file;
    uint8_t background, music;
    const char* expected; // "" for no warning
  };
  initialise_globals();
  // A pair of codes from the tables that names files in episode 1, against which the code 250 in
  // the other cases stands out.
  const uint8_t background = BACKGROUND[1][1].CODE, music = MUSIC[1][1].CODE;
  // The level's name decides which episode is searched: A1 belongs to episode 1 and bonus3 to
  // episode 2. mine.mni belongs to none, so there the warning means that no episode has a file for
  // the code.
  const Case cases[] = {
      {"A1.mni", background, music, ""},
      {"A1.mni", background, 250, "A1.mni: warning: music code 250 names no file in episode 1\n"},
      {"bonus3.mni", 250, music,
       "bonus3.mni: warning: background code 250 names no file in episode 2\n"},
      {"mine.mni", 250, music,
       "mine.mni: warning: background code 250 names no file in any episode\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    write_file(c.file, level_bytes(64, {{0, 4, 12}}, varied_cells(false), c.background, c.music));
    std::string text;
    // The status stays 0 with a warning, so a script that checks levels does not stop at a code
    // without a file.
    EXPECT_EQ(run_level_tool({"check", path(c.file)}, &text), 0) << "a warning is no problem";
    if (*c.expected)
      EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    else
      EXPECT_EQ(text, path(c.file) + ": sound\n");
  }
  std::string types;
  ASSERT_EQ(run_level_tool({"types"}, &types), 0);
  // Number and name are separated by a tab. The names are the ones the import accepts, including
  // the number in "star #295" that sets it apart from plain "star".
  EXPECT_NE(types.find("0\ttavix (the hero)\n"), std::string::npos);
  EXPECT_NE(types.find("32\tstar\n"), std::string::npos);
  EXPECT_NE(types.find("295\tstar #295\n"), std::string::npos);
}

} // namespace
} // namespace tavix::test_support
