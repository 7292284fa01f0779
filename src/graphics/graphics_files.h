#pragma once
#include <cstdint>

namespace tavix {

// Reads actrinfo.mni, actors.mni, fonts.mni and players.mni into ACTORINFO, ACTORDATA,
// FONTS and TAVIXSPRITE (each opened through OPENFILE).
void LOADGRAPHICS();

} // namespace tavix
