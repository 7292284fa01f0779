// Every part of a map as the two readers give it to their callers: what the file says, what a
// left-out attribute reads as, and which left-out attributes are refused.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tmxformat/map_formats.h"
#include "tmxformat/tmx_map.h"
#include "refusal_text.h"

namespace {

// Six significant digits are enough for the positions in these maps and keep the expected text
// short: 8.5 gives "8.5" and -16 gives "-16", where std::to_string would add zeros. Values that
// differ only beyond the sixth digit look alike here; the writer test compares the doubles
// themselves.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Values are compared as text, so the JSON number 41 and the TMX attribute "41" must reach the
// caller as the same string. The caller picks the indent, which shows whose property it is. The
// overloads call one another and so must stand in this order, smallest part first.
std::string describe(const tmx::Properties& properties, const std::string& indent) {
  std::string text;
  for (const tmx::Property& p : properties)
    text += indent + "property " + p.name + " type=" + p.type + " propertytype=" + p.propertytype +
            " value=" + p.value + "\n";
  return text;
}

std::string describe(const tmx::Image& image) {
  return "image=" + image.source + " " + std::to_string(image.width) + "x" +
         std::to_string(image.height);
}

// The tileset's own properties are indented by one space and those of its tiles by two, so a
// property attached to the wrong owner changes the text.
std::string describe(const tmx::Tileset& t) {
  std::string text = "tileset firstgid=" + std::to_string(t.firstgid) + " source=" + t.source +
                     " name=" + t.name + " tile=" + std::to_string(t.tilewidth) + "x" +
                     std::to_string(t.tileheight) + " count=" + std::to_string(t.tilecount) +
                     " columns=" + std::to_string(t.columns) + " " + describe(t.image) + "\n" +
                     describe(t.properties, " ");
  for (const tmx::Tile& tile : t.tiles)
    text += " tile " + std::to_string(tile.id) + " " + describe(tile.image) + "\n" +
            describe(tile.properties, "  ");
  return text;
}

// One line per part, every field named, so that a difference shows where it is.
std::string describe(const tmx::Map& map) {
  // The flag infinite prints as 0 or 1. Tilesets, tile layers, object layers and other layers
  // follow in this fixed order because the map keeps them in separate lists; how the kinds were
  // mixed in the file is not compared.
  std::string text =
      "map " + map.orientation + " " + map.renderorder + " " + std::to_string(map.width) + "x" +
      std::to_string(map.height) + " tile " + std::to_string(map.tilewidth) + "x" +
      std::to_string(map.tileheight) + " infinite=" + std::to_string(map.infinite) +
      " background=" + map.backgroundcolor + " nextlayerid=" + std::to_string(map.nextlayerid) +
      " nextobjectid=" + std::to_string(map.nextobjectid) + "\n" + describe(map.properties, " ");
  for (const tmx::Tileset& tileset : map.tilesets) text += describe(tileset);
  for (const tmx::TileLayer& layer : map.tile_layers) {
    text += "layer " + std::to_string(layer.id) + " " + layer.name + " " +
            std::to_string(layer.width) + "x" + std::to_string(layer.height) + " gids";
    // The blank goes before each gid, so a layer without gids ends in "gids" and a line break.
    // AnInfiniteMapsLayersAreReadWithoutTheirData relies on that.
    for (const uint32_t gid : layer.gids) text += " " + std::to_string(gid);
    text += "\n";
  }
  for (const tmx::ObjectGroup& group : map.object_groups) {
    text += "objects " + std::to_string(group.id) + " " + group.name + " " + group.draworder + "\n";
    for (const tmx::Object& o : group.objects)
      text += " object " + std::to_string(o.id) + " name=" + o.name + " type=" + o.type +
              " gid=" + std::to_string(o.gid) + " at " + number(o.x) + "," + number(o.y) +
              " size " + number(o.width) + "x" + number(o.height) + "\n" +
              describe(o.properties, "  ");
  }
  // Other layers are described by kind and name alone, which is what tells a caller that the map
  // holds something beyond tiles and objects.
  for (const tmx::OtherLayer& other : map.other_layers)
    text += "other " + other.kind + " " + other.name + "\n";
  return text;
}

// The external tilesets the maps below name, in both forms.
const tmx::TilesetLoader TILESETS = [](const std::string& source) -> std::optional<std::string> {
  // The loader hands back the text of a tileset, not a parsed one, and nullopt for a name it does
  // not know. Its return type is written out because the branches return string literals and
  // nullopt, from which no common type could be deduced.
  if (source == "solid.tsx")
    return R"(<tileset name="solid" tilewidth="8" tileheight="8" tilecount="4" columns="2">
 <image source="solid.png" width="16" height="16"/></tileset>)";
  // These two are maps under a tileset's name, for the refusals in ARequiredNumberLeftOutIsNamed.
  // The JSON one even has a name and a tilewidth as a tileset would, so its type has to give it
  // away.
  if (source == "map.tsx") return R"(<map width="1" height="1" tilewidth="8" tileheight="8"/>)";
  if (source == "map.tsj") return R"({"type": "map", "name": "m", "tilewidth": 8})";
  if (source == "solid.tsj")
    return R"({"type": "tileset", "name": "solid", "tilewidth": 8, "tileheight": 8,
 "tilecount": 4, "columns": 2, "image": "solid.png", "imagewidth": 16, "imageheight": 16})";
  return std::nullopt;
};

// Values are chosen to differ from the defaults (isometric, left-up, index), so an attribute that
// was ignored would show. Of the tilesets one is external and one inline, and of the inline one's
// tiles one has an image of its own and the other a property. Object 11 has nothing but its id.
// The gid 2684354561 is 0xA0000001, tile 1 with two of the top flag bits set, and must survive
// unmasked.
const char* const FULL_TMX = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="isometric" renderorder="left-up" width="3" height="2"
     tilewidth="8" tileheight="16" infinite="0" backgroundcolor="#102030" nextlayerid="7"
     nextobjectid="12">
 <properties>
  <property name="title" value="Caves"/>
  <property name="speed" type="int" propertytype="Pace" value="3"/>
 </properties>
 <tileset firstgid="1" source="solid.tsx"/>
 <tileset firstgid="5" name="actors" tilewidth="16" tileheight="24" tilecount="9" columns="0">
  <properties><property name="kind" value="sprites"/></properties>
  <tile id="2"><image source="a/two.png" width="16" height="24"/></tile>
  <tile id="8"><properties><property name="ID" type="int" value="41"/></properties></tile>
 </tileset>
 <layer id="3" name="ground" width="3" height="2">
  <data encoding="csv">1,0,4,
2,3,2684354561</data>
 </layer>
 <objectgroup id="4" name="things" draworder="index">
  <object id="10" name="door" type="exit" gid="7" x="8.5" y="-16" width="16" height="24">
   <properties><property name="to" value="2"/></properties>
  </object>
  <object id="11"/>
 </objectgroup>
 <imagelayer id="5" name="sky"/>
 <group id="6" name="folder"/>
</map>)";

// The same map, with the differences the JSON form brings: infinite is a boolean, a tile's image
// is spread over image, imagewidth and imageheight, object 10 has its type under "class", and
// layers of different kinds share one array and are told apart by type. The type "string" is given
// for the title here and left out in the TMX, which must make no difference.
const char* const FULL_JSON = R"({"type": "map", "orientation": "isometric",
 "renderorder": "left-up", "width": 3, "height": 2, "tilewidth": 8, "tileheight": 16,
 "infinite": false, "backgroundcolor": "#102030", "nextlayerid": 7, "nextobjectid": 12,
 "properties": [{"name": "title", "type": "string", "value": "Caves"},
                {"name": "speed", "type": "int", "propertytype": "Pace", "value": 3}],
 "tilesets": [{"firstgid": 1, "source": "solid.tsj"},
  {"firstgid": 5, "name": "actors", "tilewidth": 16, "tileheight": 24, "tilecount": 9,
   "columns": 0, "properties": [{"name": "kind", "value": "sprites"}],
   "tiles": [{"id": 2, "image": "a/two.png", "imagewidth": 16, "imageheight": 24},
             {"id": 8, "properties": [{"name": "ID", "type": "int", "value": 41}]}]}],
 "layers": [
  {"type": "tilelayer", "id": 3, "name": "ground", "width": 3, "height": 2,
   "data": [1, 0, 4, 2, 3, 2684354561]},
  {"type": "objectgroup", "id": 4, "name": "things", "draworder": "index", "objects": [
    {"id": 10, "name": "door", "class": "exit", "gid": 7, "x": 8.5, "y": -16, "width": 16,
     "height": 24, "properties": [{"name": "to", "value": "2"}]},
    {"id": 11}]},
  {"type": "imagelayer", "id": 5, "name": "sky"},
  {"type": "group", "id": 6, "name": "folder"}]})";

// Written out by hand instead of comparing one reader with the other, so a mistake that both made
// would still show. The source name is the one thing that differs between the forms. The external
// tileset takes its firstgid from the map and its other values from the loaded text.
std::string full_map_described(const std::string& solid_source) {
  return "map isometric left-up 3x2 tile 8x16 infinite=0 background=#102030 nextlayerid=7 "
         "nextobjectid=12\n"
         " property title type=string propertytype= value=Caves\n"
         " property speed type=int propertytype=Pace value=3\n"
         "tileset firstgid=1 source=" +
         solid_source +
         " name=solid tile=8x8 count=4 columns=2 image=solid.png 16x16\n"
         "tileset firstgid=5 source= name=actors tile=16x24 count=9 columns=0 image= 0x0\n"
         " property kind type=string propertytype= value=sprites\n"
         " tile 2 image=a/two.png 16x24\n"
         " tile 8 image= 0x0\n"
         "  property ID type=int propertytype= value=41\n"
         "layer 3 ground 3x2 gids 1 0 4 2 3 2684354561\n"
         "objects 4 things index\n"
         " object 10 name=door type=exit gid=7 at 8.5,-16 size 16x24\n"
         "  property to type=string propertytype= value=2\n"
         " object 11 name= type= gid=0 at 0,0 size 0x0\n"
         "other image layer sky\n"
         "other group folder\n";
}

// Both texts go through the same call with no format named, so this also covers telling the two
// forms apart.
TEST(MapReaders, BothFormsGiveEveryPartOfTheMap) {
  EXPECT_EQ(describe(tmx::read_any_map(FULL_TMX, TILESETS)), full_map_described("solid.tsx"));
  EXPECT_EQ(describe(tmx::read_any_map(FULL_JSON, TILESETS)), full_map_described("solid.tsj"));
}

// What one form writes the other reads back part for part, and so does the form itself.
TEST(MapReaders, WrittenMapsReadBackUnchanged) {
  tmx::Map map = tmx::read_any_map(FULL_TMX, TILESETS);
  map.tilesets[0].source.clear(); // written embedded, as the tools write their own maps
  map.other_layers.clear();       // kept only to refuse by, never written
  // Taken after the two edits above, since it has to describe what is written, not what was first
  // read.
  const std::string expected = describe(map);
  // In the map this tileset starts at gid 5. Written on its own and read back it must start at 1,
  // so the copy to compare with is renumbered while the one handed to the writer keeps its 5.
  tmx::Tileset alone = map.tilesets[1];
  alone.firstgid = 1; // a tileset file's own numbering
  for (const tmx::MapFormat format : {tmx::MapFormat::TMX, tmx::MapFormat::JSON}) {
    const std::string text = tmx::write_map_as(map, format);
    // The map has come from TMX, so the JSON round also shows that nothing in it depends on the
    // form it was read from.
    EXPECT_EQ(describe(tmx::read_any_map(text, TILESETS)), expected) << text;
    const std::string tileset = tmx::write_tileset_as(map.tilesets[1], format);
    EXPECT_EQ(describe(tmx::read_any_tileset(tileset, "t")), describe(alone)) << tileset;
  }
}

// Positions and typed property values as each form writes them: whole numbers without a
// fraction (as integers in JSON) while they are exact, others with every digit they need; a
// number property whose text is no number stays text.
TEST(MapWriters, NumbersAreWrittenInTheFormTiledReads) {
  struct Position {
    double x;
    const char* tmx;
    bool integer; // in the JSON form
  };
  // The limit for JSON integers lies between 999999999999999 and 1e15, with -1e15 trying the
  // negative side: at the limit the TMX text still has plain digits, but the JSON value becomes a
  // floating-point one. 0.1 is written with 17 significant digits, which is what it takes to read
  // any double back to the same bits.
  const Position positions[] = {
      {8, "8", true},
      {-16, "-16", true},
      {8.5, "8.5", false},
      {0.1, "0.10000000000000001", false},
      {999999999999999, "999999999999999", true},
      {1e15, "1000000000000000", false},
      {-1e15, "-1000000000000000", false},
      {1e300, "1.0000000000000001e+300", false},
  };
  struct Value {
    const char* type;
    const char* text;
    nlohmann::json json;
  };
  // The whole text must be a number, so "12x" stays text. So do "inf", for which JSON has no
  // number, and "1e999", which is too large for a double. "2.0" is whole and becomes the integer
  // 2. A bool has no such way out: "yes" is written as false. The string "12" looks like a number
  // but keeps its type.
  const Value values[] = {
      {"int", "12", 12},           {"int", "-3", -3},
      {"int", "twelve", "twelve"}, {"int", "", ""},
      {"int", "12x", "12x"},       {"float", "2.0", 2},
      {"float", "2.5", 2.5},       {"float", "inf", "inf"},
      {"float", "1e999", "1e999"}, {"float", "", ""},
      {"bool", "true", true},      {"bool", "yes", false},
      {"string", "12", "12"},      {"color", "#ff0000", "#ff0000"},
  };
  tmx::Map map;
  map.width = map.height = 1;
  map.tilewidth = map.tileheight = 8;
  tmx::ObjectGroup group;
  group.name = "things";
  for (const Position& p : positions) {
    tmx::Object object;
    object.id = int(group.objects.size()) + 1;
    object.x = p.x;
    group.objects.push_back(object);
  }
  // The properties all go on the first object, leaving the others without, which the checks for
  // missing lists below depend on. Type and text are part of the name to keep the names apart:
  // "pint12" and "pstring12" would otherwise both be "p12".
  for (const Value& v : values)
    group.objects[0].properties.push_back({std::string("p") + v.type + v.text, v.type, v.text});
  // The group is copied into the map here, so it must be complete by now; later changes to it
  // would not be written.
  map.object_groups.push_back(group);

  const std::string tmx_text = tmx::write_map_as(map, tmx::MapFormat::TMX);
  const auto json_map = nlohmann::json::parse(tmx::write_map_as(map, tmx::MapFormat::JSON));
  const auto& objects = json_map["layers"].at(0)["objects"];
  ASSERT_EQ(objects.size(), std::size(positions));
  for (size_t i = 0; i < std::size(positions); ++i) {
    SCOPED_TRACE(positions[i].tmx);
    // The blank before x and the closing quote make this match a whole attribute: without the
    // quote, 8 would also be found in x="8.5".
    EXPECT_NE(tmx_text.find(" x=\"" + std::string(positions[i].tmx) + "\""), std::string::npos)
        << tmx_text;
    // Reading the value as a double works for either kind of JSON number, so the kind is checked
    // on its own. The double is then compared exactly, with no tolerance, as no digit may be lost.
    EXPECT_EQ(objects[i]["x"].is_number_integer(), positions[i].integer) << objects[i]["x"];
    EXPECT_EQ(objects[i]["x"].get<double>(), positions[i].x);
  }
  // Only what has properties gets a list of them.
  EXPECT_FALSE(json_map.contains("properties"));
  EXPECT_FALSE(objects[1].contains("properties")) << objects[1];
  // The first and the last match being the same one means the tag is not opened twice. A single
  // <property does not match, nor does the closing tag.
  EXPECT_EQ(tmx_text.find("<properties"), tmx_text.rfind("<properties")) << tmx_text;
  const auto& properties = objects[0]["properties"];
  ASSERT_EQ(properties.size(), std::size(values));
  for (size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(properties[i]["value"], values[i].json) << properties[i];
    // The JSON library treats 2 and 2.0 as equal, so the comparison above cannot tell an integer
    // from a float and this line has to.
    EXPECT_EQ(properties[i]["value"].is_number_integer(), values[i].json.is_number_integer())
        << properties[i];
  }
}

// A number property is one of the int type whose whole text is a number in range; anything
// else, or no property of the name, is none.
TEST(MapProperties, AnIntPropertyIsAWholeNumberOfTheIntType) {
  // Several of these would pass a looser parser: "12 " and "1.5" begin with digits, and "0x10" is
  // a number in base 16. "text" holds a good number under the wrong type, and so does "float".
  const tmx::Properties properties = {
      {"count", "int", "12"},   {"below", "int", "-7"},
      {"text", "string", "12"}, {"empty", "int", ""},
      {"spaced", "int", "12 "}, {"hex", "int", "0x10"},
      {"real", "int", "1.5"},   {"huge", "int", "99999999999999999999"},
      {"float", "float", "3"},  {"count", "int", "13"}, // a second of the name: the first counts
  };
  // An empty pair of braces stands for no value. The last name is not in the list at all and must
  // give the same result as an unusable one.
  const std::pair<const char*, std::optional<long long>> cases[] = {
      {"count", 12}, {"below", -7}, {"text", {}}, {"empty", {}}, {"spaced", {}},
      {"hex", {}},   {"real", {}},  {"huge", {}}, {"float", {}}, {"missing", {}},
  };
  for (const auto& [name, value] : cases)
    EXPECT_EQ(tmx::int_property(properties, name), value) << name;
  // Looking a property up by name ignores its type, so the "12" that int_property turns down is
  // found here. A name that is missing gives a null pointer, which callers have to check before
  // they use it.
  EXPECT_EQ(tmx::find_property(properties, "text")->value, "12");
  EXPECT_EQ(tmx::find_property(properties, "missing"), nullptr);
}

// An infinite map is written as one, in both forms.
TEST(MapWriters, AnInfiniteMapIsWrittenAsOne) {
  tmx::Map map;
  map.width = map.height = 1;
  map.tilewidth = map.tileheight = 8;
  // Both values are tried, so a writer that left the attribute out for a finite map, or wrote a
  // fixed one, would fail.
  for (const bool infinite : {false, true}) {
    map.infinite = infinite;
    const std::string tmx_text = tmx::write_map_as(map, tmx::MapFormat::TMX);
    EXPECT_NE(tmx_text.find(infinite ? " infinite=\"1\"" : " infinite=\"0\""), std::string::npos)
        << tmx_text;
    // TMX has 0 or 1 here, but JSON needs a real boolean: the library does not count the number 1
    // as equal to true.
    EXPECT_EQ(nlohmann::json::parse(tmx::write_map_as(map, tmx::MapFormat::JSON))["infinite"],
              infinite);
  }
}

// Tiled reads -1 as "the default compression level"; any other number would change how it
// compresses the map when the user saves it there.
TEST(MapWriters, AJsonMapAsksForTheDefaultCompressionLevel) {
  // The size is set by hand because these are the four numbers a map cannot be read without; the
  // rest keeps the defaults of a new Map.
  tmx::Map map;
  map.width = map.height = 1;
  map.tilewidth = map.tileheight = 8;
  EXPECT_EQ(nlohmann::json::parse(tmx::write_map_as(map, tmx::MapFormat::JSON))["compressionlevel"],
            -1);
}

// A map that gives only what it must: every part left out reads as Tiled means it.
TEST(MapReaders, LeftOutAttributesTakeTheirDefaults) {
  const char* tmx_text = R"(<map width="2" height="1" tilewidth="8" tileheight="8">
 <properties><property name="plain"/><property name="empty" value=""/></properties>
 <tileset firstgid="3"><tile id="0"/></tileset>
 <layer width="2" height="1"><data encoding="csv">0,3</data></layer>
 <objectgroup><object/><object/></objectgroup>
</map>)";
  // A member given as null is as good as left out.
  const char* json_text =
      R"({"type": "map", "width": 2, "height": 1, "tilewidth": 8, "tileheight": 8,
 "renderorder": null, "backgroundcolor": null, "nextobjectid": null,
 "properties": [{"name": "plain"}, {"name": "empty", "type": null, "value": null}],
 "tilesets": [{"firstgid": 3, "tiles": [{"id": 0}]}],
 "layers": [{"type": "tilelayer", "width": 2, "height": 1, "data": [0, 3]},
            {"type": "objectgroup", "objects": [{}, {"gid": null, "name": null, "x": null}]}]})";
  // The two blanks in "layer 0  2x1" and "objects 0  topdown" are where the empty names stand. A
  // property with no value and one with an empty value read alike, as empty text of type string.
  // Left-out ids read as 0, while the next ids start at 1.
  const std::string expected =
      "map orthogonal right-down 2x1 tile 8x8 infinite=0 background= nextlayerid=1 "
      "nextobjectid=1\n"
      " property plain type=string propertytype= value=\n"
      " property empty type=string propertytype= value=\n"
      "tileset firstgid=3 source= name= tile=0x0 count=0 columns=0 image= 0x0\n"
      " tile 0 image= 0x0\n"
      "layer 0  2x1 gids 0 3\n"
      "objects 0  topdown\n"
      " object 0 name= type= gid=0 at 0,0 size 0x0\n"
      " object 0 name= type= gid=0 at 0,0 size 0x0\n";
  EXPECT_EQ(describe(tmx::read_any_map(tmx_text, TILESETS)), expected);
  EXPECT_EQ(describe(tmx::read_any_map(json_text, TILESETS)), expected);
}

// Chunks are accepted here because the map says it is infinite; the same chunks in a map that does
// not are refused, as BothFormsRefuseTheSameFaultsAlike shows. A caller therefore has to look at
// the infinite flag before it relies on a layer having width x height gids.
TEST(MapReaders, AnInfiniteMapsLayersAreReadWithoutTheirData) {
  const tmx::Map from_tmx = tmx::read_any_map(
      R"(<map width="2" height="1" tilewidth="8" tileheight="8" infinite="1">
 <layer id="1" name="g" width="2" height="1"><data encoding="csv"><chunk x="0" y="0"/></data>
 </layer></map>)",
      TILESETS);
  const tmx::Map from_json = tmx::read_any_map(
      R"({"type": "map", "width": 2, "height": 1, "tilewidth": 8, "tileheight": 8, "infinite": true,
 "layers": [{"type": "tilelayer", "id": 1, "name": "g", "width": 2, "height": 1,
             "chunks": []}]})",
      TILESETS);
  for (const tmx::Map* map : {&from_tmx, &from_json}) {
    const std::string text = describe(*map);
    EXPECT_NE(text.find("infinite=1"), std::string::npos) << text;
    // The line break straight after "gids" proves the list is empty, as any gid would stand before
    // it.
    EXPECT_NE(text.find("layer 1 g 2x1 gids\n"), std::string::npos) << text;
  }
}

// Without these a map cannot be placed at all, and the refusal names what is missing.
TEST(MapReaders, ARequiredNumberLeftOutIsNamed) {
  struct Case {
    std::string tmx, json;
    const char* expected;
  };
  // These hold the numbers a map needs, so that the cases on layers and tilesets lack one thing
  // alone and the refusal can be for nothing else.
  const std::string size = R"(width="2" height="1" tilewidth="8" tileheight="8")";
  const std::string json_size = R"("width": 2, "height": 1, "tilewidth": 8, "tileheight": 8)";
  const std::string layer_data = R"(<data encoding="csv">0,0</data></layer>)";
  // The message names the innermost part that can be named: the layer or the tileset by its name,
  // a tile by its tileset. A missing firstgid is reported for "a tileset of the map" even though
  // this one has a name. In the last two cases the TMX and the JSON map both name the same file,
  // so a map of one form is also given a tileset text of the other.
  const Case cases[] = {
      {R"(<map height="1" tilewidth="8" tileheight="8"/>)",
       R"({"type": "map", "height": 1, "tilewidth": 8, "tileheight": 8})", "map: no width"},
      {R"(<map width="2" tilewidth="8" tileheight="8"/>)",
       R"({"type": "map", "width": 2, "tilewidth": 8, "tileheight": 8})", "map: no height"},
      {R"(<map width="2" height="1" tileheight="8"/>)",
       R"({"type": "map", "width": 2, "height": 1, "tileheight": 8})", "map: no tilewidth"},
      {R"(<map width="2" height="1" tilewidth="8"/>)",
       R"({"type": "map", "width": 2, "height": 1, "tilewidth": 8})", "map: no tileheight"},
      {"<map " + size + R"(><layer name="g" height="1">)" + layer_data + "</map>",
       "{\"type\": \"map\", " + json_size +
           R"(, "layers": [{"type": "tilelayer", "name": "g", "height": 1,
         "data": [0, 0]}]})",
       "layer 'g': no width"},
      {"<map " + size + R"(><layer name="g" width="2">)" + layer_data + "</map>",
       "{\"type\": \"map\", " + json_size +
           R"(, "layers": [{"type": "tilelayer", "name": "g", "width": 2,
         "data": [0, 0]}]})",
       "layer 'g': no height"},
      {"<map " + size + R"(><tileset name="t"/></map>)",
       "{\"type\": \"map\", " + json_size + R"(, "tilesets": [{"name": "t"}]})",
       "a tileset of the map: no firstgid"},
      {"<map " + size + R"(><tileset firstgid="1" name="t"><tile/></tileset></map>)",
       "{\"type\": \"map\", " + json_size +
           R"(, "tilesets": [{"firstgid": 1, "name": "t", "tiles": [{}]}]})",
       "tileset 't' tile: no id"},
      // What a map names as a tileset must be one.
      {"<map " + size + R"(><tileset firstgid="1" source="map.tsx"/></map>)",
       "{\"type\": \"map\", " + json_size +
           R"(, "tilesets": [{"firstgid": 1, "source": "map.tsx"}]})",
       "tileset 'map.tsx': not a tileset"},
      {"<map " + size + R"(><tileset firstgid="1" source="map.tsj"/></map>)",
       "{\"type\": \"map\", " + json_size +
           R"(, "tilesets": [{"firstgid": 1, "source": "map.tsj"}]})",
       "tileset 'map.tsj': not a tileset"},
  };
  for (const Case& c : cases) {
    for (const std::string& text : {c.tmx, c.json}) {
      // A map read without complaint gives an empty string, so leaving out a required number
      // unnoticed fails here too. The name is qualified because these tests stand outside the
      // namespace that holds the helper.
      EXPECT_EQ(tavix::test_support::map_refusal(text, TILESETS), c.expected) << text;
    }
  }
}

} // namespace
