/*
 * Paints by poking plane bytes directly, past the registers, so neither painter depends on the
 * register state. A screen service paints as many cells or pixels as it needs, then calls
 * screen_leave_registers once. Neither painter checks its position.
 */
#include "platform/screen_painting.h"

#include "platform/screen.h"
#include "platform/vga.h"

namespace platform {

void screen_leave_registers() {
  port_out(GRAPHICS_INDEX_PORT, GRAPHICS_MODE);
  port_out(GRAPHICS_DATA_PORT, 0x00);
  port_out(GRAPHICS_INDEX_PORT, GRAPHICS_BIT_MASK);
  port_out(GRAPHICS_DATA_PORT, 0xFF);
  port_out(SEQUENCER_INDEX_PORT, SEQUENCER_MAP_MASK);
  port_out(SEQUENCER_DATA_PORT, 0x0F);
}

void paint_text_cell(int row, int column, unsigned char character) {
  const uint8_t* glyph = font_glyph(character);
  const uint32_t top =
      static_cast<uint32_t>((row - 1) * TEXT_CELL_HEIGHT * SCREEN_ROW_BYTES + (column - 1));
  const uint32_t text_planes = vga_internal::plane_bytes(TEXT_COLOUR);
  for (int line = 0; line < TEXT_CELL_HEIGHT; ++line) {
    const uint32_t offset = top + static_cast<uint32_t>(line * SCREEN_ROW_BYTES);
    // The glyph row goes to each plane TEXT_COLOUR uses; its clear bits are stored as 0, which
    // erases what the cell held.
    vga_planes_poke(offset, vga_internal::repeated(glyph[line]) & text_planes);
  }
}

void paint_pixel(int x, int y, uint8_t colour) {
  const uint32_t offset = static_cast<uint32_t>(y * SCREEN_ROW_BYTES + x / 8);
  // For x = 10 the byte is 1 within the row and the mask 0x20.
  const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
  for (int plane = 0; plane < 4; ++plane) {
    const uint8_t old = vga_plane_byte(plane, offset);
    vga_plane_poke(plane, offset, ((colour >> plane) & 1) ? (old | bit) : (old & ~bit));
  }
}

} // namespace platform
