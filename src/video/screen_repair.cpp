#include "video/screen_repair.h"

namespace tavix {

void LOADREPAIRGRAPHICS() {}
void REPAIRGRAPHICS() {}

} // namespace tavix
