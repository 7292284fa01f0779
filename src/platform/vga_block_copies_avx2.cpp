// Eight eight-row blocks side by side with AVX2: each pair of blocks b and b + 4 shares a
// register (rows 0..3 of one half, then 4..7), so that one round of unpacking leaves each
// target row of all eight in one register: half the shuffles and stores of four blocks at a
// time.
#include "platform/vga.h"

#if defined(TAVIX_WITH_AVX2)
#include <immintrin.h>

namespace platform::vga_internal {

namespace {

// Four rows of block `low` in the low half, the same rows of block `high` in the high half.
__attribute__((target("avx2"))) __m256i rows_of_two_blocks(const uint32_t* words, int32_t low,
                                                           int32_t high, int half) {
  const __m128i low_rows =
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + low + 4 * half));
  const __m128i high_rows =
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + high + 4 * half));
  return _mm256_inserti128_si256(_mm256_castsi128_si256(low_rows), high_rows, 1);
}

} // namespace

__attribute__((target("avx2"))) int copy_blocks_of_eight_by_eight(uint32_t* words,
                                                                  const int32_t* sources, int count,
                                                                  uint32_t first, uint32_t step,
                                                                  const ApartBounds& bounds) {
  const __m256i minus_one = _mm256_set1_epi32(-1), before = _mm256_set1_epi32(bounds.ends_before);
  const __m256i after = _mm256_set1_epi32(bounds.starts_after),
                last = _mm256_set1_epi32(bounds.last_start);
  int b = 0;
  for (; b + 8 <= count; b += 8) {
    const int32_t* const group = sources + b;
    // The eight sources' test of ApartBounds::clashes at once.
    const __m256i eight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(group));
    const __m256i among = _mm256_andnot_si256(
        _mm256_cmpgt_epi32(eight, after),
        _mm256_and_si256(_mm256_cmpgt_epi32(eight, minus_one), _mm256_cmpgt_epi32(eight, before)));
    if (_mm256_movemask_epi8(_mm256_or_si256(among, _mm256_cmpgt_epi32(eight, last))) != 0) break;
    // The sign bits of the eight sources: a cell without a tile among them.
    if (_mm256_movemask_ps(_mm256_castsi256_ps(eight)) != 0) { // block by block
      for (int i = 0; i < 8; ++i) {
        if (group[i] < 0) continue;
        uint32_t* const target = words + first + static_cast<uint32_t>(b + i);
        for (uint32_t k = 0; k < 8; ++k)
          target[k * step] = words[group[i] + static_cast<int32_t>(k)];
      }
      continue;
    }
    for (int half = 0; half < 2; ++half) {
      const __m256i r0 = rows_of_two_blocks(words, group[0], group[4], half);
      const __m256i r1 = rows_of_two_blocks(words, group[1], group[5], half);
      const __m256i r2 = rows_of_two_blocks(words, group[2], group[6], half);
      const __m256i r3 = rows_of_two_blocks(words, group[3], group[7], half);
      const __m256i t0 = _mm256_unpacklo_epi32(r0, r1), t1 = _mm256_unpackhi_epi32(r0, r1);
      const __m256i t2 = _mm256_unpacklo_epi32(r2, r3), t3 = _mm256_unpackhi_epi32(r2, r3);
      uint32_t* const row =
          words + first + static_cast<uint32_t>(b) + step * static_cast<uint32_t>(4 * half);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(row), _mm256_unpacklo_epi64(t0, t2));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + step), _mm256_unpackhi_epi64(t0, t2));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + 2 * step),
                          _mm256_unpacklo_epi64(t1, t3));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + 3 * step),
                          _mm256_unpackhi_epi64(t1, t3));
    }
  }
  return b;
}

} // namespace platform::vga_internal

#endif
