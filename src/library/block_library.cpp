#include "library/block_library.h"

namespace tavix {

void SELECTLIBRARY() {}
void DRAWLIBRARY() {}
void PUTBUFFERLIBRARY(int16_t X, int16_t Y) {
  (void)X;
  (void)Y;
}
void BUFFERLIBRARY() {}

} // namespace tavix
