#include "video/tile_store.h"

#include <vector>

#include "app/openfile.h"
#include "app/rounding.h"
#include "platform/files.h"
#include "platform/vga.h"
#include "video/vga_access.h"

namespace tavix {

namespace {

constexpr uint32_t SOLIDTILES = 2000;
constexpr uint32_t MASKEDTILES = 1000;
constexpr uint32_t TILEROWS = 8;
constexpr uint16_t FIRSTMASKEDVALUE = 16000;
constexpr uint32_t SOLIDVALUESTEP = 8;
constexpr uint32_t MASKEDVALUESTEP = 40;
constexpr uint32_t MASKEDQUOTIENTBASE = 400;


// Reads a tile file of RECORDS records of RECORDBYTES bytes and puts the last four bytes of
// each pixel row, plane by plane, at consecutive store bytes from FIRST.
void FILLSTORE(const char* FILENAME, uint32_t FIRST, uint32_t RECORDS, uint32_t ROWBYTES) {
  OPENFILE(FILENAME);
  std::vector<uint8_t> BYTES(static_cast<size_t>(RECORDS) * TILEROWS * ROWBYTES);
  platform::file_read_block(BYTES.data(), BYTES.size());
  platform::file_close();
  const uint32_t STOREBYTES = RECORDS * TILEROWS;
  const uint32_t SKIPPED = ROWBYTES - 4; // the mask byte of a masked tile row
  for (int PLANE = 0; PLANE < 4; ++PLANE) {
    SETMAPMASK(static_cast<uint8_t>(1 << PLANE));
    for (uint32_t I = 0; I < STOREBYTES; ++I)
      platform::vga_write(FIRST + I, BYTES[static_cast<size_t>(I) * ROWBYTES + SKIPPED + PLANE]);
  }
  SETMAPMASK(0x0F);
}

} // namespace

void LOADGRAPHICSTOVRAM() {
  FILLSTORE("tiles.mni", SOLIDSTORE, SOLIDTILES, 4);
  FILLSTORE("masktile.mni", MASKEDSTORE, MASKEDTILES, 5);
}

int32_t TILESTOREADDRESS(uint16_t VALUE) {
  if (VALUE < FIRSTMASKEDVALUE) {
    // 15996..15999 round up to tile 2000, one past the last solid tile: the store row there
    // is masked tile 0, which the store holds, so it is drawn like any other.
    const uint32_t TILE = ROUNDEDQUOTIENT(VALUE, SOLIDVALUESTEP);
    return static_cast<int32_t>(SOLIDSTORE + TILEROWS * TILE);
  }
  const uint32_t TILE = ROUNDEDQUOTIENT(VALUE, MASKEDVALUESTEP) - MASKEDQUOTIENTBASE;
  if (TILE >= MASKEDTILES) return -1;
  return static_cast<int32_t>(MASKEDSTORE + TILEROWS * TILE);
}

} // namespace tavix
