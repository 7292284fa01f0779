#include "level/map_cells.h"

#include "app/globals.h"

namespace tavix {

bool MAPCELLINGRID(int32_t X, int32_t Y) {
  return X >= 0 && Y >= 0 && X < LEVEL.XLENGTH && Y < LEVEL.YLENGTH;
}

int32_t MAPCELLINDEX(int32_t X, int32_t Y) {
  if (!MAPCELLINGRID(X, Y)) return -1;
  const int64_t index = int64_t{Y} * LEVEL.XLENGTH + X;
  return index < MAPCELLS ? static_cast<int32_t>(index) : -1;
}

uint16_t MAPCELLVALUE(int32_t X, int32_t Y) {
  const int32_t index = MAPCELLINDEX(X, Y);
  return index < 0 ? 0 : LEVELDATA[index];
}

} // namespace tavix
