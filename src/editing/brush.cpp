#include "editing/brush.h"

#include "app/globals.h"

namespace tavix {

void CLEARBUFFER() { BUFFER.fill(-1); }
void PUTBUFFER(int16_t X, int16_t Y) {
  (void)X;
  (void)Y;
}
void BUFFERLEVEL() {}

} // namespace tavix
