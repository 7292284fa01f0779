#pragma once

namespace tavix {

void SELECTACTORS();

} // namespace tavix
