#include "pickers/tile_picker.h"

#include "app/globals.h"
#include "editing/brush.h"
#include "editing/selection_drag.h"
#include "editor/mouse_interface.h"
#include "platform/vga.h"
#include "video/tile_store.h"
#include "video/vga_access.h"

namespace tavix {

namespace {

// What tells the solid-tile picker from the masked-tile picker; everything else is shared.
struct TILEPICKER {
  int TILESSHOWN;
  int32_t DRAWSTARTY;        // TILEDRAW.Y of grid row 0: 80 bytes per pixel row
  uint32_t STOREBASE;        // tile store offset of tile 0
  int ROWOFFSET;             // screen cell row of grid row 0
  uint16_t (*BRUSHVALUE)(int TILE);
  void (*DRAW)();
};

constexpr int GRIDCOLUMNS = 40;
constexpr int GRIDFIRSTBYTECOLUMN = 20; // grid column 0 is screen byte column 20, pixel x 160
constexpr int SCREENBYTESPERROW = 80;
constexpr int TILEROWS = 8;

uint16_t SOLIDVALUE(int TILE) { return static_cast<uint16_t>(8 * TILE); }
uint16_t MASKEDVALUE(int TILE) { return static_cast<uint16_t>(16000 + 40 * TILE); }

const TILEPICKER SOLIDPICKER{2000, 2560, SOLIDSTORE, 5, SOLIDVALUE, DRAWTILES};
const TILEPICKER MASKEDPICKER{1000, 7680, MASKEDSTORE, 13, MASKEDVALUE, DRAWMASKTILES};

// Latched copies out of the tile store: one read and one write per tile row, all planes.
void DRAWGRID(const TILEPICKER& PICKER) {
  HIDECURSOR();
  SETMAPMASK(0x0F);
  SETWRITEMODE(1);
  TILEDRAW.X = GRIDFIRSTBYTECOLUMN;
  TILEDRAW.Y = PICKER.DRAWSTARTY;
  for (int TILE = 0; TILE < PICKER.TILESSHOWN; ++TILE) {
    TILEID = TILE;
    for (int j = 0; j < TILEROWS; ++j) {
      const uint8_t LATCHED = platform::vga_read(PICKER.STOREBASE + TILEROWS * TILEID + j);
      platform::vga_write((j + 8) * SCREENBYTESPERROW + TILEDRAW.X + TILEDRAW.Y, LATCHED);
    }
    ++TILEDRAW.X;
    if (TILEDRAW.X == GRIDFIRSTBYTECOLUMN + GRIDCOLUMNS) {
      TILEDRAW.X = GRIDFIRSTBYTECOLUMN;
      TILEDRAW.Y += TILEROWS * SCREENBYTESPERROW;
    }
  }
  SETWRITEMODE(0);
  SHOWCURSOR();
}

// The pointer range the main loop sets keeps the selection on the grid. Only the mouse is
// read, so keys pressed meanwhile stay waiting for the main loop.
void SELECTFROMGRID(const TILEPICKER& PICKER) {
  PICKER.DRAW();
  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  do {
    MOUSEINFO(RGT, LFT, CTR, ROW, COL);
  } while (RGT != 1);
  CLEARBUFFER(); // the old brush is gone even when the drag selects nothing
  const SELECTION S = DRAGSELECTION(COL, ROW, PICKER.DRAW);

  const int FIRSTGRIDROW = S.Y1 / 8 - PICKER.ROWOFFSET;
  const int FIRSTGRIDCOLUMN = S.X1 / 8 - GRIDFIRSTBYTECOLUMN;
  STOREBUFFERBLOCK(SELECTIONCOLUMNS(S), SELECTIONROWS(S), [&](int ROW, int COLUMN) {
    return PICKER.BRUSHVALUE(GRIDCOLUMNS * (FIRSTGRIDROW + ROW) + FIRSTGRIDCOLUMN + COLUMN);
  });
}

} // namespace

void SELECTTILES() { SELECTFROMGRID(SOLIDPICKER); }
void DRAWTILES() { DRAWGRID(SOLIDPICKER); }
void SELECTMASKTILES() { SELECTFROMGRID(MASKEDPICKER); }
void DRAWMASKTILES() { DRAWGRID(MASKEDPICKER); }

} // namespace tavix
