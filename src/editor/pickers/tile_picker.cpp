#include "editor/pickers/tile_picker.h"

#include "editor/base/button_release.h"
#include "editor/base/mouse_interface.h"
#include "editor/editing/brush.h"
#include "editor/editing/selection_drag.h"
#include "editor/video/view_layout.h"
#include "graphics/tile_store.h"
#include "graphics/vga_access.h"
#include "model/globals.h"
#include "platform/vga.h"

namespace tavix {

namespace {

// What tells the solid-tile picker from the masked-tile picker; everything else is shared.
struct TilePicker {
  int tiles_shown;
  int32_t draw_start_y; // TILEDRAW.Y of grid row 0: 80 bytes per pixel row
  uint32_t store_base;  // tile store offset of tile 0
  int row_offset;       // screen cell row of grid row 0
  uint16_t (*brush_value)(int tile);
  void (*draw)();
};

constexpr int GRID_COLUMNS = 40;
constexpr int GRID_FIRST_BYTE_COLUMN = 20; // grid column 0 is screen byte column 20, pixel x 160

uint16_t solid_value(int tile) { return solid_tile_value(tile); }
uint16_t masked_value(int tile) { return masked_tile_value(tile); }

const TilePicker SOLID_PICKER{SOLID_TILES, 2560, SOLID_STORE, 5, solid_value, DRAWTILES};
const TilePicker MASKED_PICKER{MASKED_TILES, 7680, MASKED_STORE, 13, masked_value, DRAWMASKTILES};

// Latched copies out of the tile store: one read and one write per tile row, all planes.
void draw_grid(const TilePicker& picker) {
  HIDECURSOR();
  set_map_mask(0x0F);
  set_write_mode(1);
  TILEDRAW.X = GRID_FIRST_BYTE_COLUMN;
  TILEDRAW.Y = picker.draw_start_y;
  for (int tile = 0; tile < picker.tiles_shown; ++tile) {
    TILEID = tile;
    for (int j = 0; j < TILE_ROWS; ++j) {
      const uint8_t latched = platform::vga_read(picker.store_base + TILE_ROWS * TILEID + j);
      platform::vga_write((j + 8) * LINE_BYTES + TILEDRAW.X + TILEDRAW.Y, latched);
    }
    ++TILEDRAW.X;
    if (TILEDRAW.X == GRID_FIRST_BYTE_COLUMN + GRID_COLUMNS) {
      TILEDRAW.X = GRID_FIRST_BYTE_COLUMN;
      TILEDRAW.Y += TILE_ROWS * LINE_BYTES;
    }
  }
  set_write_mode(0);
  SHOWCURSOR();
}

// The pointer range the main loop sets keeps the selection on the grid. Only the mouse is
// read, so keys pressed meanwhile stay waiting for the main loop.
void select_from_grid(const TilePicker& picker) {
  picker.draw();
  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  do {
    MOUSEINFO(RGT, LFT, CTR, ROW, COL);
  } while (RGT != 1);
  CLEARBUFFER(); // the old brush is gone even when the drag selects nothing
  const Selection s = drag_selection(COL, ROW, picker.draw);

  const int first_grid_row = s.Y1 / 8 - picker.row_offset;
  const int first_grid_column = s.X1 / 8 - GRID_FIRST_BYTE_COLUMN;
  store_buffer_block(selection_columns(s), selection_rows(s), [&](int row, int column) {
    return picker.brush_value(GRID_COLUMNS * (first_grid_row + row) + first_grid_column + column);
  });
  // The drag ends with the right button up, but a left button held meanwhile would stamp
  // the new brush at once in the main loop's pass.
  wait_until_buttons_up();
}

} // namespace

void SELECTTILES() { select_from_grid(SOLID_PICKER); }
void DRAWTILES() { draw_grid(SOLID_PICKER); }
void SELECTMASKTILES() { select_from_grid(MASKED_PICKER); }
void DRAWMASKTILES() { draw_grid(MASKED_PICKER); }

} // namespace tavix
