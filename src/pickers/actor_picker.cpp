#include "pickers/actor_picker.h"

namespace tavix {

void SELECTACTORS() {}

} // namespace tavix
