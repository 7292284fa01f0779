#pragma once
#include <cstdint>

namespace tavix {

// Store bytes per plane that REPAIRGRAPHICS restores from SOLID_STORE on: solid tiles 0..159.
constexpr uint32_t REPAIRED_STORE_BYTES = 1280;

void LOADREPAIRGRAPHICS();
void REPAIRGRAPHICS();

} // namespace tavix
