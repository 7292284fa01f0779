#include "editor/video/level_view.h"

#include <algorithm>
#include <vector>

#include "editor/base/mouse_interface.h"
#include "editor/video/actor_sprites.h"
#include "editor/video/view_layout.h"
#include "graphics/tile_store.h"
#include "graphics/vga_access.h"
#include "model/globals.h"
#include "model/level_names.h"
#include "model/map_cells.h"
#include "platform/files.h"
#include "platform/vga.h"

namespace tavix {

namespace {

constexpr int HORIZONTAL_STEP = 20;
constexpr int VERTICAL_STEP = 15;

constexpr int BAND_COLUMNS = 40;
constexpr int BAND_BYTES = BAND_COLUMNS * TILE_ROWS * 4;

// The backdrop file of the current episode for the level's code: the last matching entry.
const BACKGROUNDRECORD* backdrop_entry() {
  if (TAVIX.EPISODE < 1 || TAVIX.EPISODE > EPISODES) return nullptr;
  const BACKGROUNDRECORD* found = nullptr;
  for (int entry = 1; entry <= BACKGROUND_ENTRIES; ++entry)
    if (BACKGROUND[entry][TAVIX.EPISODE].CODE == LEVEL.BACKGROUND) found = &BACKGROUND[entry][TAVIX.EPISODE];
  return found;
}

} // namespace

namespace {

// The store address of each cell value that is a multiple of 8, as every value of a solid or
// a masked tile is, worked out once: a redraw looks up all 4,640 cells of the view, and a read
// of this 32 KiB table costs a fraction of the rounding divisions.
constexpr int EXACT_VALUES = (UINT16_MAX + 1) / SOLID_VALUE_STEP;

const int32_t* exact_store_addresses() {
  static const std::vector<int32_t> table = [] {
    std::vector<int32_t> addresses(EXACT_VALUES);
    for (int k = 0; k < EXACT_VALUES; ++k) addresses[k] = tile_store_address(static_cast<uint16_t>(k * SOLID_VALUE_STEP));
    return addresses;
  }();
  return table.data();
}

// The store addresses of count cells from map index `index` on; a cell without storage reads
// as 0. Other values than multiples of 8, which only a file can hold, are worked out afterwards.
void view_row_sources(const int32_t* exact, int64_t index, int count, int32_t* sources) {
  // Only the last row of a full map runs past the stored cells.
  const int stored = static_cast<int>(std::clamp<int64_t>(MAP_CELLS - index, 0, count));
  const uint16_t* const values = LEVELDATA.data() + (stored > 0 ? index : 0);
  uint32_t inexact = 0;
  for (int column = 0; column < stored; ++column) {
    inexact |= values[column] % SOLID_VALUE_STEP;
    sources[column] = exact[values[column] / SOLID_VALUE_STEP];
  }
  for (int column = stored; column < count; ++column) sources[column] = exact[0];
  if (inexact == 0) return;
  for (int column = 0; column < stored; ++column)
    if (values[column] % SOLID_VALUE_STEP != 0) sources[column] = tile_store_address(values[column]);
}

// The eight latched copies of one cell already known to lie in the view.
void copy_tile_into_view(int column, int row, uint16_t value) {
  const int32_t source = tile_store_address(value);
  if (source < 0) return;
  const uint32_t target = VIEW_START + LINE_BYTES * TILE_ROWS * row + column;
  platform::vga_latched_copies(static_cast<uint32_t>(source), target, LINE_BYTES, TILE_ROWS);
}

} // namespace

void draw_view_cell(int column, int row, uint16_t value) {
  if (column < 0 || column >= VIEW_COLUMNS || row < 0 || row >= VIEW_ROWS) return;
  copy_tile_into_view(column, row, value);
}

void DRAWLEVEL() {
  HIDECURSOR();
  set_map_mask(0x0F);
  set_write_mode(1);
  // Cells beyond the level keep what the screen showed there, so each view row draws only
  // the columns inside the grid; a grid cell without storage reads as 0.
  const int32_t first_column = std::max<int32_t>(0, -int32_t{LEVELPOSITION.X});
  const int32_t end_column =
      std::max<int32_t>(first_column, std::min<int32_t>(VIEW_COLUMNS, int32_t{LEVEL.XLENGTH} - LEVELPOSITION.X));
  const int32_t* const exact = exact_store_addresses();
  for (int row = 0; row < VIEW_ROWS; ++row) {
    const int32_t y = LEVELPOSITION.Y + row;
    if (!map_cell_in_grid(LEVELPOSITION.X + first_column, y)) continue;
    const int64_t row_index = int64_t{y} * LEVEL.XLENGTH + LEVELPOSITION.X;
    // A view row's cells at once: the platform may copy several tiles' rows together.
    int32_t sources[VIEW_COLUMNS];
    view_row_sources(exact, row_index + first_column, end_column - first_column, sources);
    platform::vga_latched_block_copies(sources, end_column - first_column,
                                       VIEW_START + LINE_BYTES * TILE_ROWS * row + first_column, LINE_BYTES,
                                       TILE_ROWS);
  }
  set_write_mode(0);
  if (ACTORSON == TRUE) {
    DRAWACTORS();
    set_map_mask(0x0F); // the sprite pass and its repair leave a single plane selected
  }
  SHOWCURSOR();
}

void SCROLLLEVEL(uint8_t DIRECTION) {
  switch (DIRECTION) {
  case MOVELEFT:
    LEVELPOSITION.X = static_cast<int16_t>(std::max(0, LEVELPOSITION.X - HORIZONTAL_STEP));
    break;
  case MOVERIGHT:
    LEVELPOSITION.X = static_cast<int16_t>(
        held_view_start(int64_t{LEVELPOSITION.X} + HORIZONTAL_STEP, LEVEL.XLENGTH, VIEW_COLUMNS));
    break;
  case MOVEUP:
    LEVELPOSITION.Y = std::max<int32_t>(0, LEVELPOSITION.Y - VERTICAL_STEP);
    break;
  case MOVEDOWN:
    LEVELPOSITION.Y =
        static_cast<int32_t>(held_view_start(int64_t{LEVELPOSITION.Y} + VERTICAL_STEP, LEVEL.YLENGTH, VIEW_ROWS));
    break;
  default:
    return;
  }
  DRAWLEVEL();
}

void DRAWBACKGROUND(int16_t column, int16_t row) {
  const BACKGROUNDRECORD* entry = backdrop_entry();
  // Opening creates a missing file; a preview must not leave one behind.
  if (entry == nullptr || !platform::file_exists(entry->FILENAME)) return;
  if (!platform::file_open(entry->FILENAME)) return;
  // Only the bands that start above the tile store are read; a partial last band draws the
  // bytes the file has and leaves the rest of the screen as it was.
  const int64_t bands_on_screen =
      row < platform::SCREEN_HEIGHT ? (platform::SCREEN_HEIGHT - row + TILE_ROWS - 1) / TILE_ROWS : 0;
  const size_t length = static_cast<size_t>(
      std::min<int64_t>(platform::file_length(), bands_on_screen * BAND_BYTES));
  std::vector<uint8_t> bytes(length);
  if (length > 0) platform::file_read_block(bytes.data(), length);
  platform::file_close();

  size_t next = 0;
  for (int band = 0; next < length; ++band) {
    for (int X = column; X < column + BAND_COLUMNS && next < length; ++X) {
      for (int Y = row + TILE_ROWS * band; Y < row + TILE_ROWS * (band + 1) && next < length; ++Y) {
        const bool on_screen =
            X >= 0 && X < LINE_BYTES && Y >= 0 && Y < platform::SCREEN_HEIGHT;
        for (int plane = 0; plane < 4 && next < length; ++plane) {
          const uint8_t byte = bytes[next++];
          if (!on_screen) continue;
          set_map_mask(static_cast<uint8_t>(1 << plane));
          platform::vga_write(static_cast<uint32_t>(LINE_BYTES * Y + X), byte);
        }
      }
    }
  }
  set_map_mask(0x0F);
}

} // namespace tavix
