// Planar screen to pixels for the hosts, eight pixels per video word. Per-plane tables spread a
// plane byte into the colour bit it gives each of the eight pixels, so a word costs four
// look-ups and three ORs; for RGB the pixels are then looked up two at a time.
#include <cstring>

#include "platform/screen.h"
#include "platform/vga.h"

namespace platform {

using vga_internal::memory;

namespace {

// Byte i (in memory order) of by_plane[p][b] is plane p's bit of pixel i for plane byte b
// (bit 7 is the leftmost pixel).
struct IndexTables {
  uint64_t by_plane[4][256];
  IndexTables() {
    for (int plane = 0; plane < 4; ++plane)
      for (int value = 0; value < 256; ++value) {
        uint8_t bytes[8];
        for (int bit = 0; bit < 8; ++bit) bytes[bit] = static_cast<uint8_t>(((value >> (7 - bit)) & 1) << plane);
        std::memcpy(&by_plane[plane][value], bytes, 8);
      }
  }
};

// For RGB: byte k of by_plane[p][b] holds plane p's bits of pixels 2k (low nibble) and 2k + 1
// (high nibble); pair[n] is the two pixels whose colours are the nibbles of n, first in memory.
struct RgbTables {
  uint32_t by_plane[4][256];
  uint32_t pair[256][2];
  RgbTables() {
    for (int plane = 0; plane < 4; ++plane)
      for (int value = 0; value < 256; ++value) {
        uint32_t nibbles = 0;
        for (int pixel = 0; pixel < 8; ++pixel)
          nibbles |= static_cast<uint32_t>((value >> (7 - pixel)) & 1) << (4 * pixel + plane);
        by_plane[plane][value] = nibbles;
      }
    for (int n = 0; n < 256; ++n) {
      pair[n][0] = DEFAULT_PALETTE[n & 15];
      pair[n][1] = DEFAULT_PALETTE[n >> 4];
    }
  }
};

const IndexTables index_tables;
const RgbTables rgb_tables;

inline uint64_t eight_indices(uint32_t word) {
  const auto& t = index_tables.by_plane;
  return t[0][word & 0xFF] | t[1][(word >> 8) & 0xFF] | t[2][(word >> 16) & 0xFF] | t[3][word >> 24];
}

inline void eight_rgb(uint32_t word, uint32_t* out) {
  const auto& t = rgb_tables.by_plane;
  const uint32_t pairs = t[0][word & 0xFF] | t[1][(word >> 8) & 0xFF] | t[2][(word >> 16) & 0xFF] | t[3][word >> 24];
  for (int k = 0; k < 4; ++k) std::memcpy(out + 2 * k, rgb_tables.pair[(pairs >> (8 * k)) & 0xFF], 8);
}

void rows_to_rgb(int first, int end, uint32_t* out) {
  const uint32_t last = static_cast<uint32_t>(end * SCREEN_ROW_BYTES);
  for (uint32_t offset = static_cast<uint32_t>(first * SCREEN_ROW_BYTES); offset < last; ++offset)
    eight_rgb(memory[offset], out + 8 * offset);
}

} // namespace

uint8_t screen_pixel(int x, int y) {
  if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return 0;
  const uint32_t offset = static_cast<uint32_t>(y * SCREEN_ROW_BYTES + x / 8);
  const int bit = 7 - (x & 7);
  uint8_t colour = 0;
  for (int plane = 0; plane < 4; ++plane) colour |= ((vga_plane_byte(plane, offset) >> bit) & 1) << plane;
  return colour;
}

void screen_to_indexed(uint8_t* out) {
  for (uint32_t offset = 0; offset < VGA_VISIBLE_BYTES; ++offset, out += 8) {
    const uint64_t indices = eight_indices(memory[offset]);
    std::memcpy(out, &indices, 8);
  }
}

void screen_to_rgb(uint32_t* out) { rows_to_rgb(0, SCREEN_HEIGHT, out); }

RgbScreen::RgbScreen()
    : pixels_(static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT), shown_(VGA_VISIBLE_BYTES) {}

ScreenRows RgbScreen::refresh() {
  ScreenRows changed{SCREEN_HEIGHT, 0};
  for (int row = 0; row < SCREEN_HEIGHT; ++row) {
    const size_t start = static_cast<size_t>(row) * SCREEN_ROW_BYTES;
    const size_t bytes = SCREEN_ROW_BYTES * sizeof(uint32_t);
    if (converted_once_ && std::memcmp(&shown_[start], &memory[start], bytes) == 0) continue;
    std::memcpy(&shown_[start], &memory[start], bytes);
    rows_to_rgb(row, row + 1, pixels_.data());
    if (changed.first > row) changed.first = row;
    changed.end = row + 1;
  }
  converted_once_ = true;
  if (changed.end == 0) changed.first = 0;
  return changed;
}

} // namespace platform
