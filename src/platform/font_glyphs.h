#pragma once
// The 8 x 16 glyph table compiled into the program (generated at build time from the console
// font): 16 pixel rows per character code, bit 7 the leftmost pixel.
#include <cstdint>

namespace platform {

extern const uint8_t FONT_GLYPHS[256][16];

} // namespace platform
