/*
 * Hands out pointers into the static glyph table, nothing copied.
 */
#include "platform/font_glyphs.h"
#include "platform/screen.h"

namespace platform {

const uint8_t* font_glyph(unsigned char character) { return FONT_GLYPHS[character]; }

} // namespace platform
