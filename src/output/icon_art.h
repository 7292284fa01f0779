#pragma once
// The program's icon: a 16 x 16 scene in the machine's 16 colours (sky, a grass-topped
// ledge, a block taken with the selection outline), drawn larger by whole factors.
#include <cstdint>
#include <vector>

namespace icon {

constexpr int BASE_SIZE = 16;

// The icon at `size` pixels square (a multiple of BASE_SIZE), as 0x00RRGGBB row by row.
std::vector<uint32_t> draw_icon(int size);

} // namespace icon
