#pragma once
// Actor editing at the pointer: place the current type, remove, copy a type. Each takes the
// pointer position in screen pixels and acts on the first list entry anchored on the cursor cell.
#include <cstddef>
#include <cstdint>

#include "model/globals.h"

namespace tavix {

void PUTACTOR(int16_t X, int16_t Y);
void CLEARACTOR(int16_t X, int16_t Y);
void COPYACTOR(int16_t X, int16_t Y);

// A new entry at the end of the list, noted for the history first; the caller has checked
// MAX_SAVED_ACTORS.
void append_actor(const ACTORRECORD& actor);
// The first entry on the cell that is not deleted, or 0 for none.
size_t live_actor_at(int32_t column, int32_t row);

} // namespace tavix
