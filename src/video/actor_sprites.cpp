#include "video/actor_sprites.h"

namespace tavix {

void DRAWACTORS() {}
void DRAWACTORBOX(int16_t X, int16_t Y) {
  (void)X;
  (void)Y;
}

} // namespace tavix
