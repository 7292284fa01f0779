#include "leveltool/level_text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <vector>

#include "leveltool/level_naming.h"
#include "leveltool/list_writer.h"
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

// A cell's token with the space before it, at most " =65535", and its length: eight bytes,
// copied whole in one step (the length byte is written over by the next token).
struct SpacedToken {
  char text[7];
  uint8_t length;
};
static_assert(sizeof(SpacedToken) == 8);

// The length byte of a token read as one 8-byte word.
uint8_t token_length(uint64_t token) {
  uint8_t bytes[sizeof token];
  std::memcpy(bytes, &token, sizeof token);
  return bytes[offsetof(SpacedToken, length)];
}

// A map has 32,767 cells and a value only 65,536 tokens: each is made once, as plain bytes, so
// that a piece of a row is put together in place and appended once.
const std::vector<SpacedToken>& token_table() {
  static const std::vector<SpacedToken> tokens = [] {
    std::vector<SpacedToken> all(size_t{1} << 16);
    for (size_t v = 0; v < all.size(); ++v) {
      const std::string token = " " + cell_token(static_cast<uint16_t>(v));
      std::memcpy(all[v].text, token.data(), token.size());
      all[v].length = static_cast<uint8_t>(token.size());
    }
    return all;
  }();
  return tokens;
}

char* put_text(char* at, const char* text, size_t length) {
  std::memcpy(at, text, length);
  return at + length;
}

char* put_number(char* at, size_t number) { return std::to_chars(at, at + 20, number).ptr; }

} // namespace

std::string level_text(const LevelSource& source) {
  std::string out;
  append_level_text(source, out);
  return out;
}

void append_level_text(const LevelSource& source, std::string& out) {
  const tavix::LevelFile& level = source.level;
  // Room for most texts at once (up to 21,845 actor lines and 32,767 cells), rather than a
  // copy of the whole at each doubling.
  const size_t cells =
      std::min(size_t(level.header.XLENGTH) * level.header.YLENGTH, size_t(tavix::MAP_CELLS));
  out.reserve(out.size() + 128 + level.actors.size() * 32 + cells * 4);
  out += "background: " + std::to_string(level.header.BACKGROUND) + "\n";
  out += "music: " + std::to_string(level.header.MUSIC) + "\n";
  out += "width: " + std::to_string(level.header.XLENGTH) + "\n";
  out += "height: " + std::to_string(level.header.YLENGTH) + "\n";
  out += "file size: " + std::to_string(source.file_size) + "\n";
  // No list numbers: taking one actor out changes one line, not every line after it.
  {
    ListWriter lines(out);
    for (size_t i = 1; i < level.actors.size(); ++i) {
      const tavix::ACTORRECORD& actor = level.actors[i];
      if (actor.ID < 0) continue;
      lines.text("actor ").actor_type_label(actor.ID).text(" at ");
      lines.cell_position(actor.XPOSITION, actor.YPOSITION).character('\n');
    }
  }
  const std::vector<SpacedToken>& tokens = token_table();
  const size_t width = level.header.XLENGTH;
  // The grid's cells past the 32,767 stored ones have no value to show.
  for (size_t y = 0; y < level.header.YLENGTH && y * width < size_t(tavix::MAP_CELLS); ++y) {
    const uint16_t* const row = level.map.data() + y * width;
    const size_t stored = std::min(width, size_t(tavix::MAP_CELLS) - y * width);
    for (size_t first = 0; first < stored; first += TEXT_PIECE_CELLS) {
      // "row 511 col 32:", the tokens and the newline, put together in place.
      char piece[32 + TEXT_PIECE_CELLS * sizeof(SpacedToken) + 1];
      char* at = put_text(piece, "row ", 4);
      at = put_number(at, y);
      at = put_text(at, " col ", 5);
      at = put_number(at, first);
      *at++ = ':';
      const size_t end = std::min(stored, first + TEXT_PIECE_CELLS);
      for (size_t x = first; x < end; ++x) {
        uint64_t token; // the text and, in its last byte, the length: one load and one store
        std::memcpy(&token, &tokens[row[x]], sizeof token);
        std::memcpy(at, &token, sizeof token);
        at += token_length(token);
      }
      *at++ = '\n';
      out.append(piece, at);
    }
  }
}

} // namespace leveltools
