#include "video/tile_store.h"

namespace tavix {

void LOADGRAPHICSTOVRAM() {}

int32_t TILESTOREADDRESS(uint16_t VALUE) {
  (void)VALUE;
  return -1;
}

} // namespace tavix
