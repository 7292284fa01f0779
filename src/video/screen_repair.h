#pragma once

namespace tavix {

void LOADREPAIRGRAPHICS();
void REPAIRGRAPHICS();

} // namespace tavix
