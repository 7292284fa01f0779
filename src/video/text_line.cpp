#include "video/text_line.h"

namespace tavix {

void CLEARTEXTLINE() {}
void PRINTTEXT() {}
void PRINTCOOR(int16_t X, int16_t Y) {
  (void)X;
  (void)Y;
}

} // namespace tavix
