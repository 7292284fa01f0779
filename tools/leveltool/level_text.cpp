#include "leveltool/level_text.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "leveltool/level_naming.h"
#include "leveltool/tile_mapping.h"

namespace leveltools {

namespace {

// Short enough that a row of 512 cells stays readable: "5" solid tile 5, "m3" masked tile 3,
// "=12345" a value that names no tile; at most TOKEN_CHARS long.
constexpr size_t TOKEN_CHARS = 6;
struct CellToken {
  uint8_t length = 0;
  char text[TOKEN_CHARS] = {};
};

CellToken cell_token(uint16_t value) {
  CellToken token;
  char* at = token.text;
  const std::optional<CellTile> tile = exact_tile(value);
  if (!tile) *at++ = '=';
  else if (tile->set == TileSet::MASKED) *at++ = 'm';
  at = std::to_chars(at, token.text + TOKEN_CHARS, tile ? tile->id : int{value}).ptr;
  token.length = static_cast<uint8_t>(at - token.text);
  return token;
}

// A map has 32,767 cells and a value only 65,536 tokens: each is made once.
const CellToken& token_of(uint16_t value) {
  static const std::vector<CellToken> tokens = [] {
    std::vector<CellToken> all(size_t{1} << 16);
    for (size_t v = 0; v < all.size(); ++v) all[v] = cell_token(static_cast<uint16_t>(v));
    return all;
  }();
  return tokens[value];
}

} // namespace

std::string level_text(const LevelSource& source) {
  const tavix::LevelFile& level = source.level;
  std::string out;
  out += "background: " + std::to_string(level.header.BACKGROUND) + "\n";
  out += "music: " + std::to_string(level.header.MUSIC) + "\n";
  out += "width: " + std::to_string(level.header.XLENGTH) + "\n";
  out += "height: " + std::to_string(level.header.YLENGTH) + "\n";
  out += "file size: " + std::to_string(source.file_size) + "\n";
  // No list numbers: taking one actor out changes one line, not every line after it.
  for (size_t i = 1; i < level.actors.size(); ++i) {
    const tavix::ACTORRECORD& actor = level.actors[i];
    if (actor.ID < 0) continue;
    out += "actor ";
    append_actor_type_label(out, actor.ID);
    out += " at ";
    append_cell_position(out, actor.XPOSITION, actor.YPOSITION);
    out += '\n';
  }
  const size_t width = level.header.XLENGTH;
  std::vector<char> row_text(sizeof "row 65535:\n" + width * (1 + TOKEN_CHARS));
  const size_t cells = std::min(width * level.header.YLENGTH, size_t(tavix::MAP_CELLS));
  out.reserve(out.size() + level.header.YLENGTH * sizeof "row 65535:\n" + cells * 4);
  for (size_t y = 0; y < level.header.YLENGTH; ++y) {
    char* at = row_text.data();
    const char label[] = "row ";
    at = std::copy(label, label + 4, at);
    at = std::to_chars(at, at + 5, y).ptr;
    *at++ = ':';
    // The grid's cells past the 32,767 stored ones have no value to show.
    for (size_t x = 0; x < width && y * width + x < size_t(tavix::MAP_CELLS); ++x) {
      const CellToken& token = token_of(level.map[y * width + x]);
      *at++ = ' ';
      // The whole token's room each time, in plain moves rather than a copy of its length;
      // the row has room for every cell's longest token.
      for (size_t i = 0; i < TOKEN_CHARS; ++i) at[i] = token.text[i];
      at += token.length;
    }
    *at++ = '\n';
    out.append(row_text.data(), at);
  }
  return out;
}

} // namespace leveltools
