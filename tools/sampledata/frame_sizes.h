#pragma once
// The size of every sprite frame. Frames that the actor table shows get a size that
// suits what they are; the others (the game's animation frames) are small and take up
// exactly the cells left, so that actors.mni comes out at its fixed length.
#include <array>

namespace sampledata {

struct FrameSize {
  int width = 0;  // cells
  int height = 0; // cells
};

constexpr int FRAME_COUNT = 514;
constexpr int ACTORS_FILE_BYTES = 191910;
// Bytes between frames that belong to no frame: before frame 210 and before frame 359.
constexpr int GAP_BEFORE_FRAME_210 = 15;
constexpr int GAP_BEFORE_FRAME_359 = 655;
constexpr int FRAME_CELLS_TOTAL =
    (ACTORS_FILE_BYTES - GAP_BEFORE_FRAME_210 - GAP_BEFORE_FRAME_359) / 40; // 4781

// Sizes of frames 0..513; their cells add up to FRAME_CELLS_TOTAL.
const std::array<FrameSize, FRAME_COUNT>& frame_sizes();

} // namespace sampledata
