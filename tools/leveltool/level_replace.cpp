/*
 * Replaces one tile or actor value by another directly in a level file's bytes. The command line
 * is parsed first, then the level is read, both sides of A=B are turned into stored values, and
 * the matching words are overwritten. Matches are looked up in the decoded level, but only the raw
 * bytes are changed and saved, so everything else in the file stays as it was read. The count is
 * printed after the save.
 */
#include "leveltool/level_replace.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "leveltool/level_naming.h"
#include "leveltool/level_source.h"
#include "leveltool/output_files.h"
#include "leveltool/tile_mapping.h"
#include "model/actor_names.h"
#include "model/actor_table.h"

namespace leveltools {

namespace {

enum class Target { TILE, MASKED, ACTOR };

// A rectangle in map cells whose right and bottom edges are exclusive: with left 10 and width 4 it
// holds columns 10 to 13, as 13 - 10 is below 4 and 14 - 10 is not.
struct Area {
  long left = 0, top = 0, width = 0, height = 0;
  bool holds(long x, long y) const {
    return x >= left && y >= top && x - left < width && y - top < height;
  }
};

// The level and output stay empty and the target unset until given; parse_replace refuses to
// return them so. An unset area means the whole level.
struct ReplaceArguments {
  std::string level;
  std::string output;
  // Also tells whether a replacement was already given, which is how a second one is refused.
  std::optional<Target> target;
  std::string from, to;
  std::optional<Area> area;
};

// Accepts an optional minus sign and digits only, at most nine characters in all, so std::stol
// cannot go out of range even where long has 32 bits.
std::optional<long> whole_number(const std::string& text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  size_t start = text[0] == '-' ? 1 : 0;
  // A lone "-" would pass the digit loop and then make std::stol throw.
  if (start == text.size()) return std::nullopt;
  for (size_t i = start; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  return std::stol(text);
}

// Reads numbers up to the last comma or the first piece that is not one. "10,8,4,2" gives columns
// 10 to 13 and rows 8 to 9; X and Y may be negative, since only the width and height have a
// minimum.
Area parse_area(const std::string& text) {
  std::vector<long> numbers;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const auto number = whole_number(
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (!number) break;
    numbers.push_back(*number);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (numbers.size() != 4 || numbers[2] < 1 || numbers[3] < 1)
    throw ToolError{"--area needs X,Y,W,H with a width and height of at least 1, not '" + text +
                    "'"};
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

ReplaceArguments parse_replace(const CommandLine& line) {
  ReplaceArguments parsed;
  for (const auto& [option, value] : line.given) {
    // ACTOR is also what an unrelated option gets here, so the value counts only inside the branch
    // below.
    const auto target = option == "--tile"     ? Target::TILE
                        : option == "--masked" ? Target::MASKED
                                               : Target::ACTOR;
    if (option == "--tile" || option == "--masked" || option == "--actor") {
      if (parsed.target) throw ToolError{"replace takes one of --tile, --masked and --actor", true};
      // Splits at the first equals sign, so a later one stays in the new name.
      const size_t equals = value.find('=');
      if (equals == std::string::npos) throw ToolError{option + " needs A=B, not '" + value + "'"};
      parsed.target = target;
      parsed.from = value.substr(0, equals);
      parsed.to = value.substr(equals + 1);
    } else if (option == "--area") {
      parsed.area = parse_area(value);
    }
  }
  parsed.output = line.value("-o");
  if (line.inputs.size() > 1) throw ToolError{"more than one level file given", true};
  if (!line.inputs.empty()) parsed.level = line.inputs.front();
  if (parsed.level.empty()) throw ToolError{"no level file given", true};
  if (!parsed.target) throw ToolError{"replace needs --tile, --masked or --actor A=B", true};
  if (parsed.output.empty()) throw ToolError{"replace needs -o OUT.mni"};
  return parsed;
}

// Here count is exclusive: with a count of 100, 99 is accepted and 100 refused.
int tile_number(const std::string& text, int count, const char* what) {
  const auto number = whole_number(text);
  if (!number || *number < 0 || *number >= count)
    throw ToolError{std::string(what) + " '" + text + "' is not a number from 0 to " +
                    std::to_string(count - 1)};
  return int(*number);
}

// A word of the level's bytes; a file that ends early grows to hold it (its missing bytes
// read as 0, as the editor reads them).
void put_word(std::vector<uint8_t>& bytes, size_t offset, uint16_t value) {
  if (bytes.size() < offset + 2) bytes.resize(offset + 2, 0);
  // Low byte first, the order of words in a level file.
  bytes[offset] = static_cast<uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

// Returns how many cells matched, which includes matches rewritten with the same value when both
// numbers are equal.
int replace_cells(LevelSource& source, uint16_t from, uint16_t to,
                  const std::optional<Area>& area) {
  const tavix::LevelFile& level = source.level;
  const long width = level.header.XLENGTH;
  int changed = 0;
  // Cells are stored row by row, so at width 64 index 650 is column 10 of row 10. The width test
  // comes first because a width of 0 would divide by zero.
  for (long i = 0; width > 0 && i < tavix::MAP_CELLS; ++i) {
    // The map can hold more words than the grid uses; those past the last row are left alone.
    if (level.map[size_t(i)] != from || i / width >= level.header.YLENGTH) continue;
    if (area && !area->holds(i % width, i / width)) continue;
    put_word(source.bytes, level.map_offset + 2 * size_t(i), to);
    ++changed;
  }
  return changed;
}

// Rewrites only the type, the first word of a matching record, so the actor keeps its position.
// The area is tested against that position, not against the cells its pictures cover.
int replace_actors(LevelSource& source, int16_t from, int16_t to, const std::optional<Area>& area) {
  const tavix::LevelFile& level = source.level;
  int changed = 0;
  // Record 0 is no actor: its six bytes are where the header lies.
  for (size_t i = 1; i < level.actors.size(); ++i) {
    const tavix::ACTORRECORD& actor = level.actors[i];
    if (actor.ID != from || (area && !area->holds(actor.XPOSITION, actor.YPOSITION))) continue;
    put_word(source.bytes, 6 * i, static_cast<uint16_t>(to)); // record i starts at 6 + 6 (i - 1)
    ++changed;
  }
  return changed;
}

} // namespace

// A number is tried before a name. Text that whole_number rejects, even a digit string of ten
// characters, goes on to the name lookup. The upper limit lets the callers here narrow the result
// to int16_t without loss.
int actor_type_named(const std::string& text) {
  if (const auto number = whole_number(text)) {
    if (*number < 0 || *number > 32767)
      throw ToolError{"actor type " + text + " is not from 0 to 32767"};
    return int(*number);
  }
  // The names Tiled maps carry, in any letter case: "star" is type 32, the other star is
  // "star #295", so every description names one type and none needs refusing as shared.
  if (const auto named = tavix::actor_type_by_name(text)) return *named;
  throw ToolError{"no actor type is called '" + text + "'"};
}

int run_replace(const CommandLine& line, std::ostream& out, std::ostream&) {
  const ReplaceArguments parsed = parse_replace(line);
  LevelSource source = read_level(std::filesystem::u8path(parsed.level));
  // The read stopped before the end of the file, so saving these bytes would cut off its tail.
  if (source.file_size > source.bytes.size())
    throw ToolError{parsed.level + ": longer than any level file can be; nothing replaced"};
  std::string report;
  if (parsed.target == Target::ACTOR) {
    // The old type needs no table row, so an unknown type in a level can still be replaced by its
    // number.
    const int from = actor_type_named(parsed.from);
    const int to = actor_type_named(parsed.to);
    // Writing a type the table does not know would make a level the game cannot show.
    if (!tavix::actor_description(to))
      throw ToolError{"actor type " + parsed.to + " has no row in the actor table"};
    report =
        plural(replace_actors(source, int16_t(from), int16_t(to), parsed.area), "actor", "actors") +
        " changed\n";
  } else {
    const bool solid = parsed.target == Target::TILE;
    const int count = solid ? SOLID_TILE_COUNT : MASKED_TILE_COUNT;
    const char* what = solid ? "tile" : "masked tile";
    const TileSet set = solid ? TileSet::SOLID : TileSet::MASKED;
    // Tile numbers become the words the map stores, so replace_cells compares raw values and needs
    // no notion of sets.
    const uint16_t from = tile_value({set, tile_number(parsed.from, count, what)});
    const uint16_t to = tile_value({set, tile_number(parsed.to, count, what)});
    report = plural(replace_cells(source, from, to, parsed.area), "cell", "cells") + " changed\n";
  }
  // Reached even when nothing matched: the output is then written with the level's bytes
  // unchanged.
  save_file(std::filesystem::u8path(parsed.output), source.bytes);
  out << report;
  return 0;
}

} // namespace leveltools
