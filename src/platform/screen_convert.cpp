// Planar screen to pixels for the hosts, eight pixels per video word. Per-plane tables spread a
// plane byte into the colour bit it gives each of the eight pixels, so a word costs four
// look-ups and three ORs; for RGB the pixels are then looked up two at a time. Where the
// processor has AVX2, four words at a time go through byte shuffles instead: one shuffle per
// plane spreads the plane bytes over their pixels, and the palette is three 16-entry shuffles.
#include <cstddef>
#include <cstring>

#include "platform/processor_features.h"
#ifdef TAVIX_WITH_AVX2
#include <immintrin.h>
#endif

#include "platform/screen.h"
#include "platform/screen_convert_paths.h"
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
        for (int bit = 0; bit < 8; ++bit)
          bytes[bit] = static_cast<uint8_t>(((value >> (7 - bit)) & 1) << plane);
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
  return t[0][word & 0xFF] | t[1][(word >> 8) & 0xFF] | t[2][(word >> 16) & 0xFF] |
         t[3][word >> 24];
}

inline void eight_rgb(uint32_t word, uint32_t* out) {
  const auto& t = rgb_tables.by_plane;
  const uint32_t pairs =
      t[0][word & 0xFF] | t[1][(word >> 8) & 0xFF] | t[2][(word >> 16) & 0xFF] | t[3][word >> 24];
  for (int k = 0; k < 4; ++k)
    std::memcpy(out + 2 * k, rgb_tables.pair[(pairs >> (8 * k)) & 0xFF], 8);
}

#ifdef TAVIX_WITH_AVX2

// Where each byte of a 32-byte register of colour indices takes its bits from, for four words
// broadcast into both halves: for plane p the shuffle picks the plane byte of the pixel's word,
// and the bit mask picks the pixel's bit in it.
struct ShuffleLayout {
  alignas(32) uint8_t plane_byte[4][32];
  alignas(32) uint8_t pixel_bit[32];
};

// Indices in screen order: words 0 and 1 in the low half, 2 and 3 in the high half.
constexpr ShuffleLayout indexed_layout() {
  ShuffleLayout layout{};
  for (int position = 0; position < 32; ++position) {
    const int word = position / 8, pixel = position % 8;
    for (int plane = 0; plane < 4; ++plane)
      layout.plane_byte[plane][position] = static_cast<uint8_t>(4 * word + plane);
    layout.pixel_bit[position] = static_cast<uint8_t>(0x80 >> pixel);
  }
  return layout;
}

// For RGB: pixels 0..3 of word k at bytes 4k..4k+3 of the low half, pixels 4..7 at the same
// bytes of the high half, so that the palette's unpacking leaves word k's eight pixels in one
// register without crossing halves.
constexpr ShuffleLayout rgb_layout() {
  ShuffleLayout layout{};
  for (int position = 0; position < 32; ++position) {
    const int half = position / 16, word = (position % 16) / 4;
    const int pixel = 4 * half + position % 4;
    for (int plane = 0; plane < 4; ++plane)
      layout.plane_byte[plane][position] = static_cast<uint8_t>(4 * word + plane);
    layout.pixel_bit[position] = static_cast<uint8_t>(0x80 >> pixel);
  }
  return layout;
}

constexpr ShuffleLayout INDEXED_LAYOUT = indexed_layout();
constexpr ShuffleLayout RGB_LAYOUT = rgb_layout();

struct PaletteChannels {
  alignas(32) uint8_t channel[3][32]; // blue, green, red of each colour, twice
};

constexpr PaletteChannels palette_channels() {
  PaletteChannels channels{};
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 32; ++i)
      channels.channel[c][i] = static_cast<uint8_t>(DEFAULT_PALETTE[i % 16] >> (8 * c));
  return channels;
}

constexpr PaletteChannels PALETTE_CHANNELS = palette_channels();

__attribute__((target("avx2"))) inline __m256i load32(const uint8_t* bytes) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(bytes));
}

// The colour indices of four words' 32 pixels, placed as the layout says.
__attribute__((target("avx2"))) inline __m256i four_words_indices(const uint32_t* words,
                                                                  const ShuffleLayout& layout) {
  const __m256i planes =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(words)));
  const __m256i bit = load32(layout.pixel_bit);
  __m256i indices = _mm256_setzero_si256();
  for (int plane = 0; plane < 4; ++plane) {
    const __m256i spread = _mm256_shuffle_epi8(planes, load32(layout.plane_byte[plane]));
    const __m256i set = _mm256_cmpeq_epi8(_mm256_and_si256(spread, bit), bit);
    indices = _mm256_or_si256(
        indices, _mm256_and_si256(set, _mm256_set1_epi8(static_cast<char>(1 << plane))));
  }
  return indices;
}

__attribute__((target("avx2"))) void words_to_indexed_avx2(const uint32_t* words, size_t count,
                                                           uint8_t* out) {
  for (size_t i = 0; i < count; i += 4, out += 32)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        four_words_indices(words + i, INDEXED_LAYOUT));
}

__attribute__((target("avx2"))) void words_to_rgb_avx2(const uint32_t* words, size_t count,
                                                       uint32_t* out) {
  const __m256i blue = load32(PALETTE_CHANNELS.channel[0]);
  const __m256i green = load32(PALETTE_CHANNELS.channel[1]);
  const __m256i red = load32(PALETTE_CHANNELS.channel[2]);
  const __m256i zero = _mm256_setzero_si256();
  for (size_t i = 0; i < count; i += 4, out += 32) {
    const __m256i indices = four_words_indices(words + i, RGB_LAYOUT);
    const __m256i b = _mm256_shuffle_epi8(blue, indices);
    const __m256i g = _mm256_shuffle_epi8(green, indices);
    const __m256i r = _mm256_shuffle_epi8(red, indices);
    const __m256i blue_green_low = _mm256_unpacklo_epi8(b, g),
                  blue_green_high = _mm256_unpackhi_epi8(b, g);
    const __m256i red_low = _mm256_unpacklo_epi8(r, zero), red_high = _mm256_unpackhi_epi8(r, zero);
    __m256i* pixels = reinterpret_cast<__m256i*>(out);
    _mm256_storeu_si256(pixels + 0, _mm256_unpacklo_epi16(blue_green_low, red_low));
    _mm256_storeu_si256(pixels + 1, _mm256_unpackhi_epi16(blue_green_low, red_low));
    _mm256_storeu_si256(pixels + 2, _mm256_unpacklo_epi16(blue_green_high, red_high));
    _mm256_storeu_si256(pixels + 3, _mm256_unpackhi_epi16(blue_green_high, red_high));
  }
}

#endif

} // namespace

void screen_convert_internal::words_to_indexed_by_tables(const uint32_t* words, size_t count,
                                                         uint8_t* out) {
  for (size_t i = 0; i < count; ++i, out += 8) {
    const uint64_t indices = eight_indices(words[i]);
    std::memcpy(out, &indices, 8);
  }
}

void screen_convert_internal::words_to_rgb_by_tables(const uint32_t* words, size_t count,
                                                     uint32_t* out) {
  for (size_t i = 0; i < count; ++i, out += 8) eight_rgb(words[i], out);
}

bool screen_convert_internal::words_to_indexed_by_shuffles(const uint32_t* words, size_t count,
                                                           uint8_t* out) {
#ifdef TAVIX_WITH_AVX2
  if (processor_has_avx2()) {
    words_to_indexed_avx2(words, count, out);
    return true;
  }
#endif
  (void)words, (void)count, (void)out;
  return false;
}

bool screen_convert_internal::words_to_rgb_by_shuffles(const uint32_t* words, size_t count,
                                                       uint32_t* out) {
#ifdef TAVIX_WITH_AVX2
  if (processor_has_avx2()) {
    words_to_rgb_avx2(words, count, out);
    return true;
  }
#endif
  (void)words, (void)count, (void)out;
  return false;
}

namespace {

using namespace screen_convert_internal;

void words_to_indexed(const uint32_t* words, size_t count, uint8_t* out) {
  if (!words_to_indexed_by_shuffles(words, count, out))
    words_to_indexed_by_tables(words, count, out);
}

void words_to_rgb(const uint32_t* words, size_t count, uint32_t* out) {
  if (!words_to_rgb_by_shuffles(words, count, out)) words_to_rgb_by_tables(words, count, out);
}

void rows_to_rgb(int first, int end, uint32_t* out) {
  const size_t start = static_cast<size_t>(first) * SCREEN_ROW_BYTES;
  words_to_rgb(&memory[start], static_cast<size_t>(end - first) * SCREEN_ROW_BYTES,
               out + 8 * start);
}

} // namespace

uint8_t screen_pixel(int x, int y) {
  if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return 0;
  const uint32_t offset = static_cast<uint32_t>(y * SCREEN_ROW_BYTES + x / 8);
  const int bit = 7 - (x & 7);
  uint8_t colour = 0;
  for (int plane = 0; plane < 4; ++plane)
    colour |= ((vga_plane_byte(plane, offset) >> bit) & 1) << plane;
  return colour;
}

void screen_to_indexed(uint8_t* out) { words_to_indexed(memory.data(), VGA_VISIBLE_BYTES, out); }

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
