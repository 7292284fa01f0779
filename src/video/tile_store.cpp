#include "video/tile_store.h"

#include <vector>

#include "app/openfile.h"
#include "app/rounding.h"
#include "platform/files.h"
#include "platform/vga.h"
#include "video/vga_access.h"

namespace tavix {

namespace {

constexpr uint32_t SOLID_TILES = 2000;
constexpr uint32_t MASKED_TILES = 1000;
constexpr uint32_t TILE_ROWS = 8;
constexpr uint16_t FIRST_MASKED_VALUE = 16000;
constexpr uint32_t SOLID_VALUE_STEP = 8;
constexpr uint32_t MASKED_VALUE_STEP = 40;
constexpr uint32_t MASKED_QUOTIENT_BASE = 400;


// Reads a tile file of records records of RECORDBYTES bytes and puts the last four bytes of
// each pixel row, plane by plane, at consecutive store bytes from first.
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

int32_t tile_store_address(uint16_t value) {
  if (value < FIRST_MASKED_VALUE) {
    // 15996..15999 round up to tile 2000, one past the last solid tile: the store row there
    // is masked tile 0, which the store holds, so it is drawn like any other.
    const uint32_t tile = rounded_quotient(value, SOLID_VALUE_STEP);
    return static_cast<int32_t>(SOLID_STORE + TILE_ROWS * tile);
  }
  const uint32_t tile = rounded_quotient(value, MASKED_VALUE_STEP) - MASKED_QUOTIENT_BASE;
  if (tile >= MASKED_TILES) return -1;
  return static_cast<int32_t>(MASKED_STORE + TILE_ROWS * tile);
}

} // namespace tavix
