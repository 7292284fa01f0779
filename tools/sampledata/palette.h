#pragma once
// The 16 colours of the default palette, by the numbers the planes encode.
#include <cstdint>

namespace sampledata {

enum Colour : int8_t {
  TRANSPARENT = -1, // masked images only: the pixel keeps the screen
  BLACK = 0,
  BLUE = 1,
  GREEN = 2,
  CYAN = 3,
  RED = 4,
  MAGENTA = 5,
  BROWN = 6,
  LIGHT_GREY = 7,
  DARK_GREY = 8,
  LIGHT_BLUE = 9,
  LIGHT_GREEN = 10,
  LIGHT_CYAN = 11,
  LIGHT_RED = 12,
  LIGHT_MAGENTA = 13,
  YELLOW = 14,
  WHITE = 15,
};

} // namespace sampledata
