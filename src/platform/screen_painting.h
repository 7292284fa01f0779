#pragma once
// Shared by the screen services: they paint the planes directly and then hand the adapter
// back in its resting state.
#include <cstdint>

namespace platform {

// Write mode 0, Bit Mask FFh, Map Mask 0Fh: what every screen service leaves behind.
void screen_leave_registers();
// Paints one whole 8 x 16 text cell (row, column from 1): the glyph in TEXT_COLOUR on black.
void paint_text_cell(int row, int column, unsigned char character);
// One pixel in a colour; the caller keeps x and y on the screen.
void paint_pixel(int x, int y, uint8_t colour);

} // namespace platform
