/*
 * Gives the same name for every level, since both arguments are ignored.
 */
#include "level/level_names.h"

namespace tavix {

std::string LEVELFILENAME(uint8_t EPISODE, uint8_t LEVEL) {
  (void)EPISODE;
  (void)LEVEL;
  return {};
}

} // namespace tavix
