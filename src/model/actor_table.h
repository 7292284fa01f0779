#pragma once
#include <cstddef>
#include <cstdint>

namespace tavix {

// One row of the built-in actor type table.
struct ActorTableRow {
  int16_t type;
  int16_t SPRITE;
  int16_t IMPOSEDSPRITE;
  int16_t SPECIAL;
  const char* description;
};

// The 223 built-in rows in table order (the closing row of type 500 is not included).
extern const ActorTableRow ACTOR_TABLE[];
extern const size_t ACTOR_TABLE_ROWS;

// SPRITE and IMPOSEDSPRITE of a type number without a row: never offered, reported as
// unknown, draws nothing.
constexpr int16_t NO_ROW = -2;

// Fills ACTORCODE from the built-in rows; types without a row get NO_ROW.
void READACTORS();

// The description of a type number, or nullptr when the table has no row for it.
const char* actor_description(int type);

} // namespace tavix
