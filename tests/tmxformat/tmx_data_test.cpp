// Tile layer data in every encoding Tiled writes, and data that is damaged.
#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <gtest/gtest.h>

#include "support/layer_encoding.h"

#include "tmxformat/base64.h"
#include "tmxformat/map_formats.h"
#include "tmxformat/tile_data.h"
#include "tmxformat/tmx_map.h"
#include "tmxformat/tmx_reader.h"
#include "refusal_text.h"

namespace {

using namespace tavix::test_support;

// Flags set on some, the largest gid, an empty cell: what each encoding must carry intact.
const std::vector<uint32_t> GIDS = {1,           0,  2001, 3224, 0x80000005u, 0x20000001u,
                                    0xFFFFFFFFu, 16, 0,    42,   7,           2999};

// Twelve gids become 48 raw bytes, four to a gid with the lowest byte first, and this one buffer
// feeds the plain, zlib and gzip cases. A decoder that stopped at the signed range, or that masked
// off the flag bits, would fail on 0x80000005 and 0xFFFFFFFF.
TEST(TmxData, EveryEncodingGivesTheSameGids) {
  const auto raw = little_endian(GIDS);
  struct Case {
    const char* encoding;
    const char* compression;
    std::string text;
  };
  // The second CSV text is written by hand, so a fault shared by encode_csv and the decoder cannot
  // hide: 2147483653 is 0x80000005, 536870913 is 0x20000001 and 4294967295 is 0xFFFFFFFF. Its
  // stray blanks and line breaks must be skipped, as must those around the first base64 text. The
  // number given to deflate_bytes is zlib's window setting: 15 asks for a zlib header, 31 (15 +
  // 16) for a gzip one.
  const Case cases[] = {
      {"csv", "", tmx::encode_csv(GIDS, 4)},
      {"csv", "", "\n  1 ,0,2001,3224,\n2147483653,536870913,4294967295,16,\n0,42,7,2999\n"},
      {"base64", "", "\n   " + base64_encode(raw) + "\n  "},
      {"base64", "zlib", base64_encode(deflate_bytes(raw, 15))},
      {"base64", "gzip", base64_encode(deflate_bytes(raw, 31))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.encoding) + " " + c.compression + ": " + c.text);
    // The layer's cell count goes in with the text because the decoder holds the data against it;
    // the damaged cases below show what a different count gives.
    EXPECT_EQ(tmx::decode_tile_data("layer", c.encoding, c.compression, c.text, GIDS.size()), GIDS);
  }
}

// A refusal has two parts that are checked apart: the place the caller passed in, which must open
// the message, and the reason, which must occur somewhere after it.
TEST(TmxData, DamagedDataIsRefusedWithItsPlace) {
  const auto raw = little_endian(GIDS);
  auto zlib = deflate_bytes(raw, 15);
  auto damaged = zlib;
  // Flipping bits in the middle leaves the two-byte zlib header whole, so the stream is recognised
  // and the damage has to be found while it is inflated or by its checksum.
  damaged[damaged.size() / 2] ^= 0x55;
  // Thirteen gids are 52 bytes where a layer of 12 cells takes 48. The stream itself is sound, so
  // only the length bound can refuse it.
  const auto longer = little_endian({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  struct Case {
    const char* encoding;
    const char* compression;
    std::string text;
    const char* expected;
  };
  // Some texts break two rules and so fix which is reported: "1,2,x,4" is also too short, yet the
  // bad character is named, not the count. 4294967296 is one more than 32 bits hold. The base64
  // faults are a character that is no digit, a group of three, and a digit after padding. Five
  // bytes decode well but are one byte more than a whole gid. Zstd is a compression the decoder
  // knows by name and turns down, while lzma falls to the unknown ones.
  const Case cases[] = {
      {"csv", "", "1,2,3", "3 tiles in the data, the layer has 12 cells"},
      {"csv", "", "1,2,3,4,5,6,7,8,9,10,11,12,13", "more than 12 tiles"},
      {"csv", "", "1,2,x,4", "something other than tile numbers"},
      {"csv", "", "1,-2,3", "something other than tile numbers"},
      {"csv", "", "1;2,3,4,5,6,7,8,9,10,11,12", "something other than tile numbers"},
      {"csv", "", "1,2,3,4,5,6,7,8,9,10,11,12,", "ends in a comma"},
      {"csv", "", "4294967296,1", "tile number 4294967296... is too large"},
      {"csv", "zlib", "1", "CSV data cannot be compressed"},
      {"base64", "", "AAA*", "base64 data is damaged"},
      {"base64", "", "AAA", "base64 data is damaged"},
      {"base64", "", "AA=A", "base64 data is damaged"},
      {"base64", "", base64_encode({1, 2, 3, 4, 5}), "not whole 4-byte tile numbers"},
      {"base64", "zlib", base64_encode(damaged), "damaged or longer"},
      {"base64", "zlib", base64_encode(deflate_bytes(longer, 15)), "damaged or longer"},
      {"base64", "gzip", base64_encode({1, 2, 3}), "damaged or longer"},
      {"base64", "zstd", base64_encode(raw), "zstd-compressed data is not supported"},
      {"base64", "lzma", base64_encode(raw), "unknown compression 'lzma'"},
      {"hex", "", "00", "unknown encoding 'hex'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.encoding) + " " + c.compression + ": " + c.text);
    try {
      tmx::decode_tile_data("layer 'tiles'", c.encoding, c.compression, c.text, GIDS.size());
      // Reached only when nothing was thrown. Without it a text wrongly accepted would pass
      // unnoticed, as the checks stand in the handler.
      ADD_FAILURE() << "accepted";
    } catch (const tmx::FormatError& error) {
      // Finding the prefix at position 0 means the message starts with it; the reason below is
      // searched for anywhere, since more detail may surround it.
      EXPECT_EQ(error.message.rfind("layer 'tiles': ", 0), 0u) << error.message;
      EXPECT_NE(error.message.find(c.expected), std::string::npos) << error.message;
    }
  }
}

// An episode's maps are read one after another in one run: each compressed layer, whole or
// damaged, gives back the memory its decompression took.
TEST(TmxData, CompressedLayersHoldNoMemoryOnceRead) {
#if defined(__GLIBC__)
  // The inputs are encoded before the heap is measured, so the strings they take are not counted
  // as memory the decoder kept.
  const auto raw = little_endian(GIDS);
  const std::string zlib = base64_encode(deflate_bytes(raw, 15));
  const std::string gzip = base64_encode(deflate_bytes(raw, 31));
  // The first two bytes are a valid zlib header, so decompression gets under way and then fails on
  // the three bytes that follow. This takes the path where an exception leaves the decoder with
  // its state already set up.
  const std::string damaged = base64_encode({0x78, 0x9C, 1, 2, 3});
  const auto read_all = [&] {
    tmx::decode_tile_data("layer", "base64", "zlib", zlib, GIDS.size());
    tmx::decode_tile_data("layer", "base64", "gzip", gzip, GIDS.size());
    EXPECT_THROW(tmx::decode_tile_data("layer", "base64", "zlib", damaged, GIDS.size()),
                 tmx::FormatError);
  };
  read_all(); // whatever the first use sets up once
  // uordblks is the number of bytes the allocator has handed out and not got back. It is read
  // after the warm-up round, and the limit is stated as this figure plus an allowance rather than
  // as a difference, which would wrap round in size_t if the heap shrank.
  const size_t before = mallinfo2().uordblks;
  for (int i = 0; i < 200; ++i) read_all();
  // Each decompression's state is several KiB; 600 of them kept would be megabytes.
  EXPECT_LT(mallinfo2().uordblks, before + 256 * 1024);
#else
  // Without these figures there is nothing to compare, and a skip shows in the results where an
  // empty body would count as a pass.
  GTEST_SKIP() << "heap figures are read from the C library's allocator";
#endif
}

// The largest layer read, 4,194,304 cells, is read whole.
TEST(TmxData, TheLargestLayerIsRead) {
  // 4096 x 1024 gids are 16 MiB once unpacked, though nearly all zeros and so small when
  // compressed. The one nonzero gid is the last, so data cut short or a tail left unfilled shows
  // in the checks at the end.
  std::vector<uint32_t> gids(size_t{4096} * 1024, 0);
  gids.back() = 7;
  const std::string data = base64_encode(deflate_bytes(little_endian(gids), 15));
  const std::string text =
      "<map width=\"4096\" height=\"1024\" tilewidth=\"8\" "
      "tileheight=\"8\"><layer id=\"1\" name=\"big\" width=\"4096\" "
      "height=\"1024\"><data encoding=\"base64\" compression=\"zlib\">" +
      data + "</data></layer></map>";
  // The map names no tileset, so the loader has nothing to give. The lambda's nullopt converts to
  // the optional text that a TilesetLoader returns.
  const tmx::Map map = tmx::read_map(text, [](const std::string&) { return std::nullopt; });
  // The check has to stop the test here: the next lines index the first layer, which would be out
  // of range if none had been read.
  ASSERT_EQ(map.tile_layers.size(), 1u);
  EXPECT_EQ(map.tile_layers[0].gids.size(), gids.size());
  EXPECT_EQ(map.tile_layers[0].gids.back(), 7u);
}

// A layer of no cells at all is a size too: read, with no gids.
TEST(TmxData, ALayerOfNoCellsIsRead) {
  // Either side being zero makes 0 cells, so both are tried. The data element is present but
  // empty, which is not the same as a missing one: a layer without data is refused in
  // BothFormsRefuseTheSameFaultsAlike.
  for (const char* size : {"width=\"0\" height=\"1\"", "width=\"1\" height=\"0\""}) {
    const std::string text = std::string(
                                 "<map width=\"1\" height=\"1\" tilewidth=\"8\" "
                                 "tileheight=\"8\"><layer id=\"1\" name=\"none\" ") +
                             size + "><data encoding=\"csv\"></data></layer></map>";
    const tmx::Map map = tmx::read_map(text, [](const std::string&) { return std::nullopt; });
    ASSERT_EQ(map.tile_layers.size(), 1u) << size;
    EXPECT_TRUE(map.tile_layers[0].gids.empty()) << size;
  }
}

// Four digits carry three bytes and each '=' takes one away. For "QQ==", Q is 16, so the bits
// 010000 010000 give 01000001, the letter A, and four bits left over. Among the refused texts,
// "Q===" has a single digit, whose six bits are short of a byte, and "QQ==QQ==" goes on after its
// padding.
TEST(TmxData, Base64PaddingAndSpacing) {
  struct Case {
    const char* text;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"", {}},
      {"QQ==", {'A'}},
      {"QUI=", {'A', 'B'}},
      {"QUJD", {'A', 'B', 'C'}},
      {" QU\nJD\tRA== ", {'A', 'B', 'C', 'D'}},
  };
  // The result is tested both as a value and for being there at all, so empty text must give an
  // empty list of bytes and not the refusal that the texts below give. Blanks may fall anywhere,
  // even inside a group of four.
  for (const Case& c : cases) EXPECT_EQ(tmx::base64_decode(c.text), c.bytes) << c.text;
  using namespace std::string_view_literals;
  // A NUL byte is no digit either, though a C string would end there.
  for (const std::string_view bad : {"Q==="sv, "QQ==QQ=="sv, "QQ="sv, "Q"sv, "QQ!="sv, "QQ\0="sv})
    EXPECT_FALSE(tmx::base64_decode(bad)) << bad;
}

// Here each cell is an element of its own, with no encoding named, and a property may hold its
// value as element text instead of an attribute.
TEST(TmxReader, ReadsTheOldXmlFormAndPropertiesOfEveryShape) {
  const char* text = R"(<?xml version="1.0"?>
<map version="1.8" orientation="orthogonal" width="2" height="1" tilewidth="8" tileheight="8">
 <properties>
  <property name="note">two
lines</property>
  <property name="count" type="int" value="12"/>
  <property name="big" type="int" value="99999999999999999999"/>
 </properties>
 <tileset firstgid="1" name="inline" tilewidth="8" tileheight="8" tilecount="2" columns="2">
  <image source="t.png" width="16" height="8"/>
 </tileset>
 <layer id="1" name="old" width="2" height="1"><data><tile gid="2"/><tile/></data></layer>
 <objectgroup id="2" name="o"><object id="4" x="1.5" y="-2"/></objectgroup>
</map>)";
  const tmx::Map map = tmx::read_map(text, [](const std::string&) { return std::nullopt; });
  ASSERT_EQ(map.tile_layers.size(), 1u);
  // The second cell has no gid attribute and reads as 0, the empty cell; leaving it out of the
  // list would shift the cells after it.
  EXPECT_EQ(map.tile_layers[0].gids, (std::vector<uint32_t>{2, 0}));
  EXPECT_EQ(tmx::find_property(map.properties, "note")->value, "two\nlines");
  // 99999999999999999999 is past the largest 64-bit integer, 9223372036854775807, so it must come
  // back as none rather than cut down to the limit. The note has no type and is therefore no int
  // either.
  EXPECT_EQ(tmx::int_property(map.properties, "count"), 12);
  EXPECT_FALSE(tmx::int_property(map.properties, "big")) << "out of range is no integer";
  EXPECT_FALSE(tmx::int_property(map.properties, "note"));
  ASSERT_EQ(map.tilesets.size(), 1u);
  EXPECT_EQ(map.tilesets[0].image.source, "t.png");
  ASSERT_EQ(map.object_groups.size(), 1u);
  EXPECT_DOUBLE_EQ(map.object_groups[0].objects[0].x, 1.5);
}

} // namespace

namespace tavix::test_support {
namespace {

// The two forms of one small map: a 2 x 1 tile layer named "ground" and an object layer
// "things" with one object, each piece given as its TMX and its JSON text.
struct MapPieces {
  // The order matters, as the cases fill these by position: a case with a property but no object
  // passes "" for the object. The property piece is a whole <properties> element in TMX, but in
  // JSON it has to begin with its own comma.
  std::string tile_layer, object = "", property = "";
};

std::string tmx_text(const MapPieces& p) {
  return "<map version=\"1.10\" orientation=\"orthogonal\" width=\"2\" height=\"1\" "
         "tilewidth=\"8\" "
         "tileheight=\"8\">" +
         p.property + p.tile_layer + "<objectgroup id=\"2\" name=\"things\">" + p.object +
         "</objectgroup></map>";
}

// The property piece lands straight after the tileheight value and the object inside the objects
// array, so an empty piece of either kind still leaves valid JSON.
std::string json_text(const MapPieces& p) {
  return "{\"type\": \"map\", \"orientation\": \"orthogonal\", \"width\": 2, \"height\": 1, "
         "\"tilewidth\": 8, "
         "\"tileheight\": 8" +
         p.property + ", \"layers\": [" + p.tile_layer +
         ", {\"type\": \"objectgroup\", \"id\": 2, \"name\": \"things\", \"objects\": [" +
         p.object + "]}]}";
}

// Whatever one form refuses the other refuses in the same words.
TEST(MapReaders, BothFormsRefuseTheSameFaultsAlike) {
  struct Case {
    const char* name;
    MapPieces tmx, json;
    const char* expected;
  };
  // Both layer openings are left unclosed so that a case can add its data, or none, and then close
  // the layer itself.
  const std::string tmx_layer = "<layer id=\"1\" name=\"ground\" width=\"2\" height=\"1\">";
  const std::string json_layer =
      "{\"type\": \"tilelayer\", \"id\": 1, \"name\": \"ground\", \"width\": 2, \"height\": 1";
  // The JSON layer in chunks carries a full data array too, and must still be refused for its
  // chunks. 4096 x 1025 is 4,198,400 cells.
  const Case cases[] = {
      {"layer without data",
       {tmx_layer + "</layer>"},
       {json_layer + "}"},
       "layer 'ground': no data"},
      {"layer in chunks",
       {tmx_layer + "<data encoding=\"csv\"><chunk x=\"0\" y=\"0\">1,1</chunk></data></layer>"},
       {json_layer + ", \"chunks\": [], \"data\": [1, 1]}"},
       "layer 'ground': data in chunks (an infinite map)"},
      {"too few tiles",
       {tmx_layer + "<data encoding=\"csv\">1</data></layer>"},
       {json_layer + ", \"data\": [1]}"},
       "layer 'ground': 1 tiles in the data, the layer has 2 cells"},
      {"layer of no size",
       {"<layer id=\"1\" name=\"ground\" width=\"-2\" height=\"1\"><data "
        "encoding=\"csv\"/></layer>"},
       {"{\"type\": \"tilelayer\", \"id\": 1, \"name\": \"ground\", \"width\": -2, \"height\": 1, "
        "\"data\": []}"},
       "layer 'ground': -2 x 1 cells is not a size this tool reads"},
      // One row past the largest layer read, 4,194,304 cells, refused before its data is read.
      {"layer past the largest",
       {"<layer id=\"1\" name=\"ground\" width=\"4096\" height=\"1025\"><data "
        "encoding=\"csv\"/></layer>"},
       {"{\"type\": \"tilelayer\", \"id\": 1, \"name\": \"ground\", \"width\": 4096, "
        "\"height\": 1025, \"data\": []}"},
       "layer 'ground': 4096 x 1025 cells is not a size this tool reads"},
      {"object from a template",
       {tmx_layer + "<data encoding=\"csv\">1,1</data></layer>",
        "<object id=\"4\" template=\"t.tx\"/>"},
       {json_layer + ", \"data\": [1, 1]}", "{\"id\": 4, \"template\": \"t.tx\"}"},
       "object 4: objects from templates are not supported"},
      {"gid that is no tile number",
       {tmx_layer + "<data encoding=\"csv\">1,1</data></layer>", "<object id=\"4\" gid=\"-3\"/>"},
       {json_layer + ", \"data\": [1, 1]}", "{\"id\": 4, \"gid\": -3}"},
       "object 4: gid '-3' is not a tile number"},
      {"property without a name",
       {tmx_layer + "<data encoding=\"csv\">1,1</data></layer>", "",
        "<properties><property value=\"1\"/></properties>"},
       {json_layer + ", \"data\": [1, 1]}", "",
        ", \"properties\": [{\"type\": \"int\", \"value\": 1}]"},
       "map: a property without a name"},
  };
  // None of these maps names a tileset, so a reader that called this would fail the comparison
  // with "none". The return type is spelled out because a lambda that just throws would return
  // void, which does not convert to the loader's result.
  const tmx::TilesetLoader no_tilesets = [](const std::string&) -> std::string {
    throw tmx::FormatError{"none"};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& text : {tmx_text(c.tmx), json_text(c.json)}) {
      // The whole message is compared, not a part of it. A map that was accepted gives an empty
      // string and so fails here as well.
      EXPECT_EQ(map_refusal(text, no_tilesets), c.expected) << text;
    }
  }
}

} // namespace
} // namespace tavix::test_support
