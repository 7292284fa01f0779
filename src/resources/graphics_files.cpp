/*
 * Finds where a frame's bytes begin; FRAME must already be a valid index.
 */
#include "resources/graphics_files.h"

#include "app/globals.h"

namespace tavix {

void LOADGRAPHICS() {}

int32_t FRAMESTART(int FRAME) { return ACTORINFO[FRAME].DATASTART; }

} // namespace tavix
