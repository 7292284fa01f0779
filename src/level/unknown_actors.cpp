#include "level/unknown_actors.h"

#include <array>
#include <set>
#include <string>

#include "app/globals.h"
#include "app/number_format.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "resources/actor_table.h"

namespace tavix {

namespace {

constexpr int TALLIEDTYPES = 501; // type numbers 0..500

// Type numbers above 295 have no row in ACTORCODE, so they are unknown as well.
bool UNKNOWNTYPE(int16_t ID) { return ID >= ACTORTYPES || ACTORCODE[ID].SPRITE == NOROW; }

void REPORTTYPE(int TYPE) { platform::text_print_line("!unknown actor " + NUMBERTEXT(TYPE)); }

} // namespace

void CHECKFORUNKNOWNACTORS() {
  std::array<uint16_t, TALLIEDTYPES> tally{};
  // Numbers above 500 (foreign files only) have no tally slot; each is still listed once,
  // in increasing order, after the tallied ones.
  std::set<int16_t> beyondTally;
  bool found = false;

  const int last = std::min<int>(LEVEL.NUMBERACTORS, static_cast<int>(ACTOR.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const int16_t ID = ACTOR[i].ID;
    // Deleted entries (-1), other negative numbers and the hero (0) are never reported.
    if (ID <= 0 || !UNKNOWNTYPE(ID)) continue;
    found = true;
    if (ID < TALLIEDTYPES)
      ++tally[ID];
    else
      beyondTally.insert(ID);
  }

  for (int type = 0; type < TALLIEDTYPES; ++type)
    if (tally[type] > 0) REPORTTYPE(type);
  for (int16_t type : beyondTally) REPORTTYPE(type);
  platform::text_newline();
  if (found) {
    platform::text_print_line("press any key to continue");
    platform::keyboard_wait_key();
  }
}

} // namespace tavix
