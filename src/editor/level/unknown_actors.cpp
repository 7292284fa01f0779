#include "editor/level/unknown_actors.h"

#include <algorithm>
#include <set>
#include <string>

#include "editor/base/number_format.h"
#include "model/actor_table.h"
#include "model/globals.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace tavix {

namespace {

// Type numbers above 295 have no row in ACTORCODE, so they are unknown as well.
bool unknown_type(int16_t id) { return id >= ACTOR_TYPES || ACTORCODE[id].SPRITE == NO_ROW; }

} // namespace

void CHECKFORUNKNOWNACTORS() {
  // Each unknown type once, in increasing order, however many actors use it.
  std::set<int16_t> unknown;
  const int last = std::min<int>(LEVEL.NUMBERACTORS, static_cast<int>(ACTOR.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const int16_t id = ACTOR[i].ID;
    // Deleted entries (-1), other negative numbers and the hero (0) are never reported.
    if (id > 0 && unknown_type(id)) unknown.insert(id);
  }

  for (int16_t type : unknown) platform::text_print_line("!unknown actor " + number_text(type));
  platform::text_newline();
  if (!unknown.empty()) {
    platform::text_print_line("press any key to continue");
    platform::keyboard_wait_key();
  }
}

} // namespace tavix
