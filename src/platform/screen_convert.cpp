// Planar screen to pixels for the hosts. A lookup table spreads one plane byte into eight
// pixel bytes (bit 7 first), so a group of eight pixels costs four loads and three ORs.
#include <cstring>

#include "platform/screen.h"
#include "platform/vga.h"

namespace platform {

namespace {

struct SpreadTable {
  uint64_t pixels[256]; // eight bytes of 0 or 1, in screen order in memory
  SpreadTable() {
    for (int value = 0; value < 256; ++value) {
      uint8_t bytes[8];
      for (int bit = 0; bit < 8; ++bit) bytes[bit] = (value >> (7 - bit)) & 1;
      std::memcpy(&pixels[value], bytes, 8);
    }
  }
};

const SpreadTable spread;

// Eight colour indices in screen order for the pixels at one offset.
uint64_t eight_indices(const uint8_t* const planes[4], uint32_t offset) {
  return spread.pixels[planes[0][offset]] | (spread.pixels[planes[1][offset]] << 1) |
         (spread.pixels[planes[2][offset]] << 2) | (spread.pixels[planes[3][offset]] << 3);
}

} // namespace

uint8_t screen_pixel(int x, int y) {
  if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return 0;
  const uint32_t offset = static_cast<uint32_t>(y * SCREEN_ROW_BYTES + x / 8);
  const int bit = 7 - (x & 7);
  uint8_t colour = 0;
  for (int plane = 0; plane < 4; ++plane) colour |= ((vga_plane(plane)[offset] >> bit) & 1) << plane;
  return colour;
}

void screen_to_indexed(uint8_t* out) {
  const uint8_t* const planes[4] = {vga_plane(0), vga_plane(1), vga_plane(2), vga_plane(3)};
  for (uint32_t offset = 0; offset < VGA_VISIBLE_BYTES; ++offset, out += 8) {
    const uint64_t indices = eight_indices(planes, offset);
    std::memcpy(out, &indices, 8);
  }
}

void screen_to_rgb(uint32_t* out) {
  const uint8_t* const planes[4] = {vga_plane(0), vga_plane(1), vga_plane(2), vga_plane(3)};
  for (uint32_t offset = 0; offset < VGA_VISIBLE_BYTES; ++offset, out += 8) {
    const uint64_t indices = eight_indices(planes, offset);
    uint8_t pixels[8];
    std::memcpy(pixels, &indices, 8);
    for (int i = 0; i < 8; ++i) out[i] = DEFAULT_PALETTE[pixels[i]];
  }
}

} // namespace platform
