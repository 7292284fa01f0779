#include "pickers/tile_picker.h"

namespace tavix {

void SELECTTILES() {}
void DRAWTILES() {}
void SELECTMASKTILES() {}
void DRAWMASKTILES() {}

} // namespace tavix
