/*
 * Defines the built-in actor rows and takes their count from the array itself.
 */
#include "resources/actor_table.h"

namespace tavix {

const ACTORTABLEROW ACTORTABLE[] = {{0, -3, 0, 0, "tavix (the hero)"}};
const size_t ACTORTABLEROWS = sizeof(ACTORTABLE) / sizeof(ACTORTABLE[0]);

void READACTORS() {}

const char* ACTORDESCRIPTION(int TYPE) {
  (void)TYPE;
  return nullptr;
}

} // namespace tavix
