#pragma once

namespace tavix {

void DISPLAYHELP();
void ENDTEXT();

} // namespace tavix
