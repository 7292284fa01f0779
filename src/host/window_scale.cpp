/*
 * Settles a window's opening scale, at least 1 whatever comes in, from the request and the
 * screen's limit.
 */
#include "host/window_scale.h"

namespace host {

int window_scale(int asked, int fitting, std::ostream& messages) {
  if (fitting <= 0) return asked > 0 ? asked : 1; // the screen's size is unknown
  if (asked <= 0) return fitting;
  if (asked <= fitting) return asked;
  // Only a lowered request gets here: 4 asked with 3 fitting returns 3.
  messages << "tavix-edit: --scale " << asked
           << " makes the window larger than the screen; it opens at scale " << fitting << "\n";
  return fitting;
}

} // namespace host
