/*
 * Enlarges a fixed character drawing into a square picture, tracing each output pixel back to its
 * character by integer division and looking up that character's palette colour.
 */
#include "output/icon_art.h"

#include <array>

#include "platform/screen.h"

namespace icon {
namespace {

// One character per pixel, each a colour of the default palette in hexadecimal.
constexpr std::array<const char*, BASE_SIZE> SCENE = {
    "9999999999999999", "99999999999ee999", "9999999999eeee99", "99ddddddd9eeee99",
    "99d9999d999ee999", "99d9999d99999999", "99d9999d99999999", "99d9999d99999999",
    "99d9999d99999999", "99daaaad9999aa99", "aadaaaadaaaaaaaa", "66d6686d66666866",
    "66ddddddd6866666", "6686666666666686", "6666668666866666", "6866666666666666",
};

// Expects 0-9 or lower-case a-f, so 'e' gives 14; an upper-case letter would give a wrong index.
int colour_of(char digit) { return digit <= '9' ? digit - '0' : digit - 'a' + 10; }

} // namespace

std::vector<uint32_t> draw_icon(int size) {
  // At size 48 the factor is 3, so pixels 9 to 11 show scene column 3. A size that isn't a
  // multiple of 16 would break the lookup: 40 gives factor 2, and 39 / 2 is past column 15.
  const int factor = size / BASE_SIZE;
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      pixels[static_cast<size_t>(y) * size + x] =
          platform::DEFAULT_PALETTE[colour_of(SCENE[y / factor][x / factor])];
  return pixels;
}

} // namespace icon
