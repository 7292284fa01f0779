#pragma once
// The conversion's two ways from video words (as vga_planes_at gives them) to pixels, so that
// tests can hold each to the same result: look-up tables everywhere, byte shuffles where the
// processor has them. count is a multiple of four; each word gives eight pixels. Platform and
// tests only.
#include <cstddef>
#include <cstdint>

namespace platform::screen_convert_internal {

void words_to_indexed_by_tables(const uint32_t* words, size_t count, uint8_t* out);
void words_to_rgb_by_tables(const uint32_t* words, size_t count, uint32_t* out);
// Return false, converting nothing, where the processor has no such shuffles.
bool words_to_indexed_by_shuffles(const uint32_t* words, size_t count, uint8_t* out);
bool words_to_rgb_by_shuffles(const uint32_t* words, size_t count, uint32_t* out);

} // namespace platform::screen_convert_internal
