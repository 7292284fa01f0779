#include "video/level_view.h"

namespace tavix {

void DRAWLEVEL() {}
void SCROLLLEVEL(uint8_t DIRECTION) { (void)DIRECTION; }
void DRAWBACKGROUND(int16_t COLUMN, int16_t ROW) {
  (void)COLUMN;
  (void)ROW;
}
void DRAWVIEWCELL(int COLUMN, int ROW, uint16_t VALUE) {
  (void)COLUMN;
  (void)ROW;
  (void)VALUE;
}

} // namespace tavix
