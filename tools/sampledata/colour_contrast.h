#pragma once
// Which of black and white reads best on a colour.
#include "sampledata/palette.h"

namespace sampledata {

inline int8_t contrasting_colour(int8_t background) {
  switch (background) {
    case BLACK:
    case BLUE:
    case GREEN:
    case CYAN:
    case RED:
    case MAGENTA:
    case BROWN:
    case DARK_GREY:
      return WHITE;
    default:
      return BLACK;
  }
}

} // namespace sampledata
