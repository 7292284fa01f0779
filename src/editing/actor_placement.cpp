#include "editing/actor_placement.h"

namespace tavix {

void PUTACTOR(int16_t X, int16_t Y) {
  (void)X;
  (void)Y;
}
void CLEARACTOR(int16_t X, int16_t Y) {
  (void)X;
  (void)Y;
}
void COPYACTOR(int16_t X, int16_t Y) {
  (void)X;
  (void)Y;
}

} // namespace tavix
