#include "level/unknown_actors.h"

namespace tavix {

void CHECKFORUNKNOWNACTORS() {}

} // namespace tavix
