#include "editing/brush.h"

#include "app/globals.h"

namespace tavix {

void CLEARBUFFER() { BUFFER.fill(-1); }
void PUTBUFFER(int16_t X, int16_t Y) {
  (void)X;
  (void)Y;
}
void BUFFERLEVEL() {}

void WALKBUFFER(const std::function<void(int ROW, int COLUMN, uint16_t VALUE)>& CELL) {
  int ROW = 0;
  int COLUMN = 0;
  for (int i = 0; i < BUFFERENTRIES; ++i) {
    const uint16_t VALUE = static_cast<uint16_t>(BUFFER[i] & 0xFFFF);
    if (VALUE == 0xFFFF) {
      i += 79;
      ++ROW;
      COLUMN = 0;
    } else {
      CELL(ROW, COLUMN, VALUE);
      ++COLUMN;
    }
  }
}

} // namespace tavix
