#include "graphics/tile_store.h"

#include <vector>

#include "graphics/openfile.h"
#include "graphics/vga_access.h"
#include "platform/files.h"
#include "platform/vga.h"

namespace tavix {

namespace {

// Reads records tiles of TILE_ROWS pixel rows of row_bytes bytes from a tile file and puts the
// last four bytes of each pixel row, plane by plane, at consecutive store bytes from first.
void fill_store(const char* FILENAME, uint32_t first, uint32_t records, uint32_t row_bytes) {
  OPENFILE(FILENAME);
  std::vector<uint8_t> bytes(static_cast<size_t>(records) * TILE_ROWS * row_bytes);
  platform::file_read_block(bytes.data(), bytes.size());
  platform::file_close();
  const uint32_t store_bytes = records * TILE_ROWS;
  const uint32_t skipped = row_bytes - 4; // the mask byte of a masked tile row
  for (int plane = 0; plane < 4; ++plane) {
    set_map_mask(static_cast<uint8_t>(1 << plane));
    for (uint32_t i = 0; i < store_bytes; ++i)
      platform::vga_write(first + i, bytes[static_cast<size_t>(i) * row_bytes + skipped + plane]);
  }
  set_map_mask(0x0F);
}

} // namespace

void LOADGRAPHICSTOVRAM() {
  fill_store("tiles.mni", SOLID_STORE, SOLID_TILES, 4);
  fill_store("masktile.mni", MASKED_STORE, MASKED_TILES, 5);
}

} // namespace tavix
