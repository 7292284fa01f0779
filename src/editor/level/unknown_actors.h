#pragma once

namespace tavix {

// Lists each actor type of the open level that the type table does not know, and waits
// for a key when there was one.
void CHECKFORUNKNOWNACTORS();

} // namespace tavix
