// A list of masked blocks with AVX2: a row of up to four words is one 128-bit load, AND, OR
// and store, a row of five to eight one 256-bit one; the words past a block's last column,
// which the groups reach, are stored back as they were.
#include "platform/vga.h"

#if defined(TAVIX_WITH_AVX2) && defined(TAVIX_VGA_WITH_SSE2)
#include <immintrin.h>

namespace platform::vga_internal {

namespace {

__attribute__((target("avx2"))) __m256i past_eight(int columns) {
  return _mm256_cmpgt_epi32(_mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 8), _mm256_set1_epi32(columns));
}

__attribute__((target("avx2"))) inline void update_eight(uint32_t* row, const uint32_t* and_words,
                                                         const uint32_t* or_words, __m256i past) {
  __m256i* const at = reinterpret_cast<__m256i*>(row);
  const __m256i and_group = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(and_words));
  const __m256i or_group = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(or_words));
  const __m256i kept = _mm256_and_si256(_mm256_loadu_si256(at), _mm256_or_si256(past, and_group));
  _mm256_storeu_si256(at, _mm256_or_si256(kept, _mm256_andnot_si256(past, or_group)));
}

// A block's rows, row_update(row, AND words, OR words) for each, eight (a sprite cell's) at a
// time unrolled.
template <typename RowUpdate> __attribute__((target("avx2"), always_inline)) inline void all_rows(
    uint32_t* row, const VgaMaskedBlock& block, uint32_t step, RowUpdate row_update) {
  const uint32_t* and_row = block.and_words;
  const uint32_t* or_row = block.or_words;
  const ptrdiff_t row_words = block.row_words;
  int k = 0;
  for (; k + 8 <= block.rows; k += 8) {
    for (int r = 0; r < 8; ++r)
      row_update(row + step * static_cast<uint32_t>(r), and_row + r * row_words,
                 or_row + r * row_words);
    row += 8 * step;
    and_row += 8 * row_words;
    or_row += 8 * row_words;
  }
  for (; k < block.rows; ++k) {
    row_update(row, and_row, or_row);
    row += step;
    and_row += row_words;
    or_row += row_words;
  }
}

// The common block: up to four columns, rows four words apart (a group of four each) and one
// screen line apart. With both fixed, each row is a load, AND, OR, blend and store at fixed
// displacements, and the words past the block are kept by the blend, not by masks.
template <int COLUMNS>
__attribute__((target("avx2"))) void draw_line_rows(uint32_t* row, const VgaMaskedBlock& block) {
  constexpr int STEP = SCREEN_ROW_BYTES, ROW_WORDS = 4;
  constexpr int KEPT = (1 << COLUMNS) - 1; // the lanes of the block's own columns
  const uint32_t* and_row = block.and_words;
  const uint32_t* or_row = block.or_words;
  const auto update = [&](int r) __attribute__((target("avx2"), always_inline)) {
    __m128i* const at = reinterpret_cast<__m128i*>(row + r * STEP);
    const __m128i screen = _mm_loadu_si128(at);
    const __m128i and_group =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(and_row + r * ROW_WORDS));
    const __m128i or_group =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(or_row + r * ROW_WORDS));
    const __m128i updated = _mm_or_si128(_mm_and_si128(screen, and_group), or_group);
    _mm_storeu_si128(at, KEPT == 15 ? updated : _mm_blend_epi32(screen, updated, KEPT));
  };
  int k = 0;
  for (; k + 8 <= block.rows; k += 8) {
    update(0);
    update(1);
    update(2);
    update(3);
    update(4);
    update(5);
    update(6);
    update(7);
    row += 8 * STEP;
    and_row += 8 * ROW_WORDS;
    or_row += 8 * ROW_WORDS;
  }
  for (; k < block.rows; ++k) {
    update(0);
    row += STEP;
    and_row += ROW_WORDS;
    or_row += ROW_WORDS;
  }
}

__attribute__((target("avx2"))) void draw_rows(uint32_t* row, const VgaMaskedBlock& block,
                                               uint32_t step) {
  const int columns = block.columns;
  if (step == SCREEN_ROW_BYTES && block.row_words == 4) {
    switch (columns) {
      case 1:
        draw_line_rows<1>(row, block);
        return;
      case 2:
        draw_line_rows<2>(row, block);
        return;
      case 3:
        draw_line_rows<3>(row, block);
        return;
      case 4:
        draw_line_rows<4>(row, block);
        return;
      default:
        break;
    }
  }
  if (columns <= 4) {
    const __m128i past = lanes_past(columns);
    all_rows(
        row, block, step,
        [past](uint32_t * at, const uint32_t* and_row, const uint32_t* or_row)
            __attribute__((target("avx2"))) { masked_block_group(at, and_row, or_row, past); });
  } else if (columns <= 8) {
    const __m256i past = past_eight(columns);
    all_rows(
        row, block, step,
        [past](uint32_t * at, const uint32_t* and_row, const uint32_t* or_row)
            __attribute__((target("avx2"))) { update_eight(at, and_row, or_row, past); });
  } else {
    // Whole eights, then what is left, up to the next group of four.
    const int whole = columns / 8 * 8, left = columns - whole;
    const __m128i past4 = lanes_past(left);
    const __m256i past8 = past_eight(left);
    const __m256i none = _mm256_setzero_si256();
    all_rows(
        row, block, step,
        [=](uint32_t * at, const uint32_t* and_row, const uint32_t* or_row)
            __attribute__((target("avx2"))) {
              int b = 0;
              for (; b < whole; b += 8) update_eight(at + b, and_row + b, or_row + b, none);
              if (left > 4)
                update_eight(at + b, and_row + b, or_row + b, past8);
              else if (left > 0)
                masked_block_group(at + b, and_row + b, or_row + b, past4);
            });
  }
}

} // namespace

__attribute__((target("avx2"))) MaskedBlocksDone masked_blocks_apart_avx2(
    const VgaMaskedBlock* blocks, int from, int count, uint32_t step) {
  return masked_blocks_apart(
      blocks, from, count,
      step, [step](uint32_t * row, const VgaMaskedBlock& block) __attribute__((target("avx2"))) {
        draw_rows(row, block, step);
      });
}

} // namespace platform::vga_internal

#endif
