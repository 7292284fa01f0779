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
  for (int plane = 0; plane < 4; ++plane) {
    set_map_mask(static_cast<uint8_t>(1 << plane));
    for (uint32_t i = 0; i < REPAIRED_STORE_BYTES; ++i)
      platform::vga_write(SOLID_STORE + i, REPAIRTILES[4 * i + plane]);
  }
}

} // namespace tavix
