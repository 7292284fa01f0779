#include "level/level_format.h"

namespace tavix {

uint16_t LEVELHEIGHT(uint16_t XLENGTH) {
  (void)XLENGTH;
  return 0;
}

LEVELFILE DECODELEVELFILE(const uint8_t* BYTES, size_t SIZE) {
  (void)BYTES;
  (void)SIZE;
  return {};
}

std::vector<uint8_t> ENCODELEVELFILE(const LEVELHEADER& HEADER, const std::vector<ACTORRECORD>& ACTORLIST,
                                     int NUMBERACTORS, const std::array<uint16_t, MAPCELLS>& MAP) {
  (void)HEADER;
  (void)ACTORLIST;
  (void)NUMBERACTORS;
  (void)MAP;
  return {};
}

} // namespace tavix
