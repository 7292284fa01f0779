#include "editor/video/screen_repair.h"

#include "graphics/openfile.h"
#include "graphics/tile_store.h"
#include "model/globals.h"
#include "platform/files.h"
#include "platform/vga.h"

namespace tavix {

void LOADREPAIRGRAPHICS() {
  OPENFILE("tiles.mni");
  platform::file_read_block(REPAIRTILES.data(), REPAIRTILES.size());
  platform::file_close();
}

void REPAIRGRAPHICS() {
  // Plane by plane: the same bytes land as with one Map Mask per byte, in a quarter of the
  // register writes (the platform makes the four planes' bytes at once, to the same end).
  platform::vga_four_plane_writes(SOLID_STORE, 1, REPAIRED_STORE_BYTES, REPAIRTILES.data(), 4);
}

} // namespace tavix
