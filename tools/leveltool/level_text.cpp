#include "leveltool/level_text.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "leveltool/level_naming.h"
#include "leveltool/tile_mapping.h"

namespace leveltools {

namespace {

// Short enough that a row of 512 cells stays readable: "5" solid tile 5, "m3" masked tile 3,
// "=12345" a value that names no tile.
std::string cell_token(uint16_t value) {
  const std::optional<CellTile> tile = exact_tile(value);
  if (!tile) return "=" + std::to_string(value);
  return (tile->set == TileSet::SOLID ? "" : "m") + std::to_string(tile->id);
}

// A cell's token with the space before it, at most " =65535".
struct SpacedToken {
  char text[7];
  uint8_t length;
};

// A map has 32,767 cells and a value only 65,536 tokens: each is made once, as plain bytes, so
// that a piece of a row is put together in place and appended once.
const SpacedToken& token_of(uint16_t value) {
  static const std::vector<SpacedToken> tokens = [] {
    std::vector<SpacedToken> all(size_t{1} << 16);
    for (size_t v = 0; v < all.size(); ++v) {
      const std::string token = " " + cell_token(static_cast<uint16_t>(v));
      std::memcpy(all[v].text, token.data(), token.size());
      all[v].length = static_cast<uint8_t>(token.size());
    }
    return all;
  }();
  return tokens[value];
}

} // namespace

std::string level_text(const LevelSource& source) {
  const tavix::LevelFile& level = source.level;
  std::string out;
  // Room for most texts at once (up to 21,845 actor lines and 32,767 cells), rather than a
  // copy of the whole at each doubling.
  const size_t cells =
      std::min(size_t(level.header.XLENGTH) * level.header.YLENGTH, size_t(tavix::MAP_CELLS));
  out.reserve(128 + level.actors.size() * 32 + cells * 4);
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
  for (size_t y = 0; y < level.header.YLENGTH; ++y)
    for (size_t first = 0; first < width && y * width + first < size_t(tavix::MAP_CELLS);
         first += TEXT_PIECE_CELLS) {
      out += "row " + std::to_string(y) + " col " + std::to_string(first) + ":";
      char piece[TEXT_PIECE_CELLS * sizeof(SpacedToken::text) + 1];
      size_t length = 0;
      // The grid's cells past the 32,767 stored ones have no value to show.
      for (size_t x = first; x < std::min(width, first + TEXT_PIECE_CELLS) &&
                             y * width + x < size_t(tavix::MAP_CELLS);
           ++x) {
        const SpacedToken& token = token_of(level.map[y * width + x]);
        std::memcpy(piece + length, token.text, sizeof token.text);
        length += token.length;
      }
      piece[length++] = '\n';
      out.append(piece, length);
    }
  return out;
}

} // namespace leveltools
