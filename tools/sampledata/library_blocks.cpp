// The blocks of the sample library.
#include "sampledata/library_blocks.h"

#include <algorithm>
#include <stdexcept>

#include "sampledata/file_output.h"
#include "sampledata/terrain_tiles.h"

namespace sampledata {

namespace {

// Turns blocks sketched as rows of letters into one sheet of 16-bit tile values. The sheet starts
// out filled with the empty tile, and the blocks are set side by side on a common bottom line,
// each letter being looked up in a table. The finished cells are then written out row by row as
// byte pairs.
struct Letter {
  char letter;
  uint16_t value;
};

// Case matters: 'd' is dirt and 'D' a door. Each letter also fixes whether its tile is encoded as
// solid or masked.
constexpr Letter LETTERS[] = {
    {'.', tavix::solid_tile_value(EMPTY)},   {'g', tavix::solid_tile_value(GRASS_TOP)},
    {'d', tavix::solid_tile_value(DIRT)},    {'b', tavix::solid_tile_value(BRICK)},
    {'s', tavix::solid_tile_value(STONE)},   {'w', tavix::solid_tile_value(WOOD)},
    {'r', tavix::solid_tile_value(ROOF)},    {'h', tavix::solid_tile_value(HOUSE_WALL)},
    {'o', tavix::solid_tile_value(WINDOW)},  {'D', tavix::solid_tile_value(DOOR)},
    {'t', tavix::solid_tile_value(TRUNK)},   {'~', tavix::solid_tile_value(WATER)},
    {'m', tavix::solid_tile_value(METAL)},   {'i', tavix::solid_tile_value(ICE)},
    {'L', tavix::masked_tile_value(LEAVES)}, {'T', tavix::masked_tile_value(LEAVES_TOP)},
    {'H', tavix::masked_tile_value(LADDER)}, {'f', tavix::masked_tile_value(FENCE)},
    {'*', tavix::masked_tile_value(FLOWER)}, {',', tavix::masked_tile_value(GRASS_TUFT)},
    {'B', tavix::masked_tile_value(BUSH)},   {'c', tavix::masked_tile_value(CHAIN)},
};

} // namespace

// Built on the first call and shared afterwards. The rows of a block must be equally long, since
// library_file takes the width from the first one.
const std::vector<Block>& library_blocks() {
  static const std::vector<Block> blocks = {
      {"platform", {"gggggggggg", "dddddddddd"}},
      {"brick ledge", {"bbbbbb", "bbbbbb"}},
      {"tree",
       {".TTTTT.", "TLLLLLT", "LLLLLLL", "LLLLLLL", ".LLtLL.", "...t...", "...t...", "...t...",
        "..,t*.."}},
      {"house",
       {"....rr....", "...rrrr...", "..rrrrrr..", ".rrrrrrrr.", "rrrrrrrrrr", ".hhhhhhhh.",
        ".hohhhhoh.", ".hhhDDhhh.", ".hhhDDhhh."}},
      {"fence and flowers", {"ffffff", "*,B,*,"}},
      {"ladder", {"ww", "HH", "HH", "HH", "HH"}},
      {"pond", {"g~~~~g", "dd~~dd"}},
      {"hanging stone", {"ssss", ".cc.", ".cc.", "mmmm"}},
      {"ice floe", {"iiiii", ".iii."}},
  };
  return blocks;
}

// An unknown letter throws, so a typing error in a sketch stops the generator instead of yielding
// a wrong tile.
uint16_t block_cell_value(char letter) {
  for (const Letter& entry : LETTERS)
    if (entry.letter == letter) return entry.value;
  throw std::logic_error(std::string("unknown block letter ") + letter);
}

Bytes library_file() {
  const std::vector<Block>& blocks = library_blocks();
  size_t height = 0;
  for (const Block& block : blocks) height = std::max(height, block.rows.size());
  // The tallest blocks have 9 rows, so the sheet gets 10, the last one left empty.
  std::vector<uint16_t> sheet((height + 1) * LIBRARY_COLUMNS, tavix::solid_tile_value(EMPTY));
  // Column 0 stays empty as a margin. The first block, 10 wide, covers columns 1 to 10, and the
  // next starts at 12 after one empty column.
  size_t column = 1;
  for (const Block& block : blocks) {
    // Aligns the block with the bottom: a block of 2 rows in a height of 9 starts at row 7.
    const size_t top = height - block.rows.size();
    const size_t width = block.rows.front().size();
    // Without this check a block that is too wide would run on into the next row of the flat
    // sheet.
    if (column + width > LIBRARY_COLUMNS)
      throw std::logic_error("library blocks do not fit one row");
    for (size_t y = 0; y < block.rows.size(); ++y)
      for (size_t x = 0; x < width; ++x)
        sheet[(top + y) * LIBRARY_COLUMNS + column + x] = block_cell_value(block.rows[y][x]);
    column += width + 1;
  }
  Bytes out;
  for (uint16_t cell : sheet) append_le16(out, cell);
  return out;
}

} // namespace sampledata
