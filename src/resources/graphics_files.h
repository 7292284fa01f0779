#pragma once
#include <cstdint>

namespace tavix {

// Reads actrinfo.mni, actors.mni, fonts.mni and players.mni into ACTORINFO, ACTORDATA,
// FONTS and TAVIXSPRITE (each opened through OPENFILE).
void LOADGRAPHICS();

// Offset in ACTORDATA of the first byte of a frame: its DATASTART plus 15 from frame 210
// on and plus 670 from frame 359 on (bytes in actors.mni that belong to no frame).
int32_t frame_start(int frame);

} // namespace tavix
