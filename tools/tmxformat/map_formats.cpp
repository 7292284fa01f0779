/*
 * Chooses between the XML and the JSON code for each read and write. Reading looks at the text
 * itself, while writing follows the format the caller passes. An external tileset goes through the
 * same detection as a map, so a JSON map can use an XML tileset.
 */
#include "tmxformat/map_formats.h"

#include <algorithm>
#include <cctype>

#include "tmxformat/json_reader.h"
#include "tmxformat/json_writer.h"
#include "tmxformat/tmx_writer.h"

namespace tmx {

namespace {

FormatError neither_form(const std::string& place) {
  return FormatError{place + ": neither XML nor JSON; this tool reads " +
                     std::string(READ_FORMATS)};
}

bool ends_with(const std::string& text, const std::string& ending) {
  // The length test comes first, because the subtraction would wrap around for text shorter than
  // the ending.
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

} // namespace

std::optional<MapFormat> format_of_text(std::string_view text) {
  // A byte-order mark is allowed before either form.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const auto first = std::find_if(text.begin(), text.end(), [](char c) {
    // isspace is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the cast.
    return !std::isspace(static_cast<unsigned char>(c));
  });
  if (first == text.end()) return std::nullopt;
  if (*first == '<') return MapFormat::TMX;
  if (*first == '{') return MapFormat::JSON;
  return std::nullopt;
}

MapFormat format_of_file_name(const std::string& name) {
  // Comparing in lower case lets "MAP.TMJ" count as JSON.
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return ends_with(lower, ".tmj") || ends_with(lower, ".tsj") || ends_with(lower, ".json")
             ? MapFormat::JSON
             : MapFormat::TMX;
}

const char* map_ending(MapFormat format) { return format == MapFormat::JSON ? ".tmj" : ".tmx"; }
const char* tileset_ending(MapFormat format) { return format == MapFormat::JSON ? ".tsj" : ".tsx"; }

Map read_any_map(std::string_view text, const TilesetLoader& load_tileset) {
  const auto format = format_of_text(text);
  if (!format) throw neither_form("map");
  // The reader gets the text as it came, including a byte-order mark: format_of_text removes that
  // only from its own view.
  return *format == MapFormat::JSON ? read_json_map(text, load_tileset)
                                    : read_map(text, load_tileset);
}

Tileset read_any_tileset(std::string_view text, const std::string& place) {
  const auto format = format_of_text(text);
  if (!format) throw neither_form(place);
  return *format == MapFormat::JSON ? read_json_tileset(text, place) : read_tileset(text, place);
}

std::string write_map_as(const Map& map, MapFormat format) {
  return format == MapFormat::JSON ? write_json_map(map) : write_map(map);
}

std::string write_tileset_as(const Tileset& tileset, MapFormat format) {
  return format == MapFormat::JSON ? write_json_tileset(tileset) : write_tileset(tileset);
}

Tileset read_external_tileset(const std::string& source, const TilesetLoader& load_tileset,
                              const std::string& place) {
  const auto text = load_tileset(source);
  if (!text) throw FormatError{place + ": cannot be read"};
  Tileset tileset = read_any_tileset(*text, place);
  // Set after reading, because the text of a tileset does not say where it was loaded from. The
  // JSON writer relies on it to write a reference instead of embedding the tileset.
  tileset.source = source;
  return tileset;
}

} // namespace tmx
