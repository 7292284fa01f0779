/*
 * Calling DISPLAYHELP or ENDTEXT does nothing and returns at once.
 */
#include "editor/help_screens.h"

namespace tavix {

void DISPLAYHELP() {}
void ENDTEXT() {}

} // namespace tavix
