/*
 * Polls the mouse in a busy loop until one reading leaves all three button flags clear.
 */
#include "editor/base/button_release.h"

#include <cstdint>

#include "editor/base/mouse_interface.h"

namespace tavix {

void wait_until_buttons_up() {
  int16_t RGT = 0, LFT = 0, CTR = 0, ROW = 0, COL = 0;
  do {
    MOUSEINFO(RGT, LFT, CTR, ROW, COL);
  } while (RGT == 1 || LFT == 1 || CTR == 1);
}

} // namespace tavix
