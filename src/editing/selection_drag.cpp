/*
 * Turns a held right button into a cell-aligned block and maps screen pixels to map cells.
 * DRAGSELECTION polls the mouse, rounds each reading up, repaints through the caller's REDRAW and
 * orders the corners last. The cursor functions add LEVELPOSITION to the rounded pointer, so their
 * result moves with it.
 */
#include "editing/selection_drag.h"

#include <utility>

#include "app/globals.h"
#include "editor/mouse_interface.h"
#include "platform/screen.h"

namespace tavix {

namespace {
constexpr uint8_t SELECTIONCOLOUR = 5;

// Three nested outlines; the offsets go with the anchor and the moving corner as named,
// so a drag to the left or upwards puts the inner two outside the first.
void DRAWSELECTIONOUTLINES(int X1, int Y1, int X2, int Y2) {
  for (int INSET = 0; INSET < 3; ++INSET) {
    platform::draw_rectangle(X1 + INSET, Y1 + INSET, X2 - INSET, Y2 - INSET, SELECTIONCOLOUR);
  }
}
} // namespace

int16_t ROUNDDOWNTOCELL(int16_t PIXEL) {
  // A C++ remainder keeps the dividend's sign, so adding 8 brings it into 0..7: -3 gives 5, and
  // the result is -8.
  const int REMAINDER = ((PIXEL % 8) + 8) % 8;
  return static_cast<int16_t>(PIXEL - REMAINDER);
}

int16_t ROUNDUPTOCELL(int16_t PIXEL) {
  const int REMAINDER = ((PIXEL % 8) + 8) % 8;
  return static_cast<int16_t>(REMAINDER == 0 ? PIXEL : PIXEL + 8 - REMAINDER);
}

int32_t CURSORCOLUMN(int16_t X) { return LEVELPOSITION.X + ROUNDDOWNTOCELL(X) / 8; }
int32_t CURSORROW(int16_t Y) { return LEVELPOSITION.Y + ROUNDDOWNTOCELL(Y) / 8 - VIEWTOPCELLROW; }

// A press at x 20 and a release at x 45 give corners 16 and 48, so 4 columns.
int SELECTIONCOLUMNS(const SELECTION& S) { return (S.X2 - S.X1) / 8; }
int SELECTIONROWS(const SELECTION& S) { return (S.Y2 - S.Y1) / 8; }

SELECTION DRAGSELECTION(int16_t PRESSX, int16_t PRESSY, const std::function<void()>& REDRAW) {
  const int16_t SX = ROUNDDOWNTOCELL(PRESSX);
  const int16_t SY = ROUNDDOWNTOCELL(PRESSY);
  int16_t EX = 0;
  int16_t EY = 0;
  int16_t DRAWNX = 0;
  int16_t DRAWNY = 0;
  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  do {
    MOUSEINFO(RGT, LFT, CTR, ROW, COL);
    EX = ROUNDUPTOCELL(COL);
    EY = ROUNDUPTOCELL(ROW);
    HIDECURSOR();
    if (EX != DRAWNX || EY != DRAWNY) {
      DRAWNX = EX;
      DRAWNY = EY;
      REDRAW();
      DRAWSELECTIONOUTLINES(SX, SY, EX, EY);
    }
    SHOWCURSOR();
  } while (RGT == 1);

  // Sorted only now, because the outlines need the anchor and moving corner as dragged.
  SELECTION S{SX, SY, EX, EY};
  if (S.X2 < S.X1) std::swap(S.X1, S.X2);
  if (S.Y2 < S.Y1) std::swap(S.Y1, S.Y2);
  return S;
}

} // namespace tavix
