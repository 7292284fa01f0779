#include "level/level_properties.h"

namespace tavix {

void NEWLEVEL() {}
void LEVELINFO() {}
void CHANGEBACKGROUND() {}
void CHANGEMUSIC() {}

} // namespace tavix
