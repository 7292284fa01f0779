#pragma once
#include <cstdint>

namespace tavix {

// Store bytes per plane that REPAIRGRAPHICS restores from SOLIDSTORE on: solid tiles 0..159.
constexpr uint32_t REPAIREDSTOREBYTES = 1280;

void LOADREPAIRGRAPHICS();
void REPAIRGRAPHICS();

} // namespace tavix
