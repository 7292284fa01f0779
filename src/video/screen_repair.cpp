#include "video/screen_repair.h"

#include "app/globals.h"
#include "app/openfile.h"
#include "platform/files.h"
#include "platform/vga.h"
#include "video/tile_store.h"
#include "video/vga_access.h"

namespace tavix {

void LOADREPAIRGRAPHICS() {
  OPENFILE("tiles.mni");
  platform::file_read_block(REPAIRTILES.data(), REPAIRTILES.size());
  platform::file_close();
}

void REPAIRGRAPHICS() {
  // Plane by plane: the same bytes land as with one Map Mask per byte, in a quarter of the
  // register writes.
  for (int PLANE = 0; PLANE < 4; ++PLANE) {
    SETMAPMASK(static_cast<uint8_t>(1 << PLANE));
    for (uint32_t I = 0; I < REPAIREDSTOREBYTES; ++I)
      platform::vga_write(SOLIDSTORE + I, REPAIRTILES[4 * I + PLANE]);
  }
}

} // namespace tavix
