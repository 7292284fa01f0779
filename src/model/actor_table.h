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
// The other SPRITE codes below 0: the hero, drawn from TAVIXSPRITE, and a type with no frame
// of its own, which shows only its second image.
constexpr int16_t HERO_SPRITE = -3;
// The hero's actor type, of which a level has exactly one.
constexpr int16_t HERO_TYPE = 0;
constexpr int16_t SECOND_IMAGE_ONLY = -1;

// SPECIAL: where the main frame sits on the actor's cell.
constexpr int16_t STANDS_ON_CELL = 0;   // bottom-left cell on the actor's cell
constexpr int16_t HANGS_FROM_CELL = 1;  // top-left cell on the actor's cell
constexpr int16_t RIGHT_ON_CELL = 2;    // bottom-right cell on the actor's cell
constexpr int16_t UPSIDE_DOWN = 3;      // turned over, hanging from the actor's cell
constexpr int16_t STANDS_ONE_LEFT = -1; // as STANDS_ON_CELL, one cell further left
constexpr int16_t HANGS_ONE_LEFT = -2;  // as HANGS_FROM_CELL, one cell further left
constexpr int16_t STANDS_TWO_LEFT = -3; // as STANDS_ON_CELL, two cells further left

// Fills ACTORCODE from the built-in rows; types without a row get NO_ROW.
void READACTORS();

// The description of a type number, or nullptr when the table has no row for it.
const char* actor_description(int type);

} // namespace tavix
