#pragma once
#include <cstddef>
#include <cstdint>

namespace tavix {

// One row of the built-in actor type table.
struct ACTORTABLEROW {
  int16_t TYPE;
  int16_t SPRITE;
  int16_t IMPOSEDSPRITE;
  int16_t SPECIAL;
  const char* DESCRIPTION;
};

// The 223 built-in rows in table order (the closing row of type 500 is not included).
extern const ACTORTABLEROW ACTORTABLE[];
extern const size_t ACTORTABLEROWS;

// SPRITE and IMPOSEDSPRITE of a type number without a row: never offered, reported as
// unknown, draws nothing.
constexpr int16_t NOROW = -2;

// Fills ACTORCODE from the built-in rows; types without a row get NOROW.
void READACTORS();

// The description of a type number, or nullptr when the table has no row for it.
const char* ACTORDESCRIPTION(int TYPE);

} // namespace tavix
