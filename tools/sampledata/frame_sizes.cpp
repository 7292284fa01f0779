// Frame sizes: chosen for the frames actors show, fitted for the rest.
#include "sampledata/frame_sizes.h"

#include <algorithm>
#include <stdexcept>

#include "model/actor_table.h"

namespace sampledata {

namespace {

struct ChosenSize {
  int frame;
  FrameSize size;
};

// What each shown frame is: items 2 x 2, creatures about 3 x 3, a few big monsters,
// exits and vehicles larger than 4 x 4. Shown frames missing here are 2 x 2.
constexpr ChosenSize CHOSEN_SIZES[] = {
    {0, {2, 2}},   {3, {2, 2}},   {5, {2, 2}},   {6, {2, 2}},   {7, {3, 1}},   {8, {3, 1}},
    {9, {2, 2}},   {11, {1, 2}},  {13, {1, 2}},  {15, {1, 2}},  {17, {1, 2}},  {19, {2, 4}},
    {20, {2, 4}},  {21, {2, 4}},  {22, {2, 4}},  {27, {2, 3}},  {30, {2, 1}},  {36, {4, 4}},
    {57, {3, 3}},  {71, {2, 2}},  {80, {4, 4}},  {81, {1, 3}},  {86, {1, 2}},  {95, {3, 3}},
    {96, {2, 3}},  {98, {3, 3}},  {102, {3, 3}}, {109, {3, 3}}, {113, {3, 4}}, {116, {3, 2}},
    {118, {2, 1}}, {121, {2, 6}}, {132, {3, 2}}, {149, {3, 3}}, {151, {3, 4}}, {155, {3, 3}},
    {160, {2, 3}}, {175, {1, 2}}, {177, {1, 2}}, {179, {3, 4}}, {191, {3, 3}}, {194, {3, 4}},
    {204, {3, 3}}, {210, {5, 5}}, {216, {6, 6}}, {225, {8, 6}}, {228, {3, 4}}, {233, {3, 2}},
    {243, {4, 5}}, {246, {3, 2}}, {249, {3, 2}}, {252, {3, 3}}, {268, {3, 1}}, {282, {2, 5}},
    {285, {5, 1}}, {288, {3, 2}}, {302, {3, 4}}, {310, {3, 4}}, {319, {2, 1}}, {326, {5, 3}},
    {347, {8, 5}}, {356, {3, 5}}, {364, {6, 5}}, {374, {3, 3}}, {391, {3, 1}}, {429, {5, 6}},
    {446, {3, 6}}, {456, {5, 2}}, {467, {3, 2}}, {470, {3, 5}}, {493, {3, 2}}, {497, {3, 2}},
    {504, {1, 2}}, {510, {7, 5}},
};

constexpr FrameSize SHOWN_DEFAULT{2, 2};
// The frames after a shown one are its animation: they keep its size up to this limit.
constexpr int ANIMATION_LIMIT = 3;
constexpr int SMALL_LIMIT = 4;

int cells(const FrameSize& size) { return size.width * size.height; }

std::array<bool, FRAME_COUNT> shown_frames() {
  std::array<bool, FRAME_COUNT> shown{};
  for (size_t row = 0; row < tavix::ACTOR_TABLE_ROWS; ++row) {
    const tavix::ActorTableRow& actor = tavix::ACTOR_TABLE[row];
    if (actor.SPRITE >= 0 && actor.SPRITE < FRAME_COUNT)
      shown[static_cast<size_t>(actor.SPRITE)] = true;
    if (actor.IMPOSEDSPRITE > 0 && actor.IMPOSEDSPRITE < FRAME_COUNT)
      shown[static_cast<size_t>(actor.IMPOSEDSPRITE)] = true;
  }
  return shown;
}

// Grows (or shrinks) the free frames one row or column at a time, round robin from the
// last frame back, until the cells add up to the file's fixed total.
void fit_free_frames(std::array<FrameSize, FRAME_COUNT>& sizes,
                     const std::array<bool, FRAME_COUNT>& shown) {
  int total = 0;
  for (const FrameSize& size : sizes) total += cells(size);
  while (total != FRAME_CELLS_TOTAL) {
    bool changed = false;
    for (int frame = FRAME_COUNT - 1; frame >= 0 && total != FRAME_CELLS_TOTAL; --frame) {
      if (shown[static_cast<size_t>(frame)]) continue;
      FrameSize& size = sizes[static_cast<size_t>(frame)];
      const int before = cells(size);
      if (total < FRAME_CELLS_TOTAL) {
        int& side = size.width <= size.height ? size.width : size.height;
        if (side >= SMALL_LIMIT) continue;
        const int grown = before + (&side == &size.width ? size.height : size.width);
        if (total + grown - before > FRAME_CELLS_TOTAL) continue;
        ++side;
      } else {
        int& side = size.width >= size.height ? size.width : size.height;
        if (side <= 1) continue;
        --side;
      }
      total += cells(size) - before;
      changed = true;
    }
    if (!changed) break;
  }
  // A last single cell step: some free 1 x 1 frame becomes 2 x 1 and so on.
  for (int frame = FRAME_COUNT - 1; frame >= 0 && total < FRAME_CELLS_TOTAL; --frame) {
    FrameSize& size = sizes[static_cast<size_t>(frame)];
    if (shown[static_cast<size_t>(frame)] || size.height != 1 || size.width >= SMALL_LIMIT)
      continue;
    ++size.width;
    ++total;
  }
  if (total != FRAME_CELLS_TOTAL) throw std::logic_error("frame sizes cannot fill the sprite file");
}

std::array<FrameSize, FRAME_COUNT> make_frame_sizes() {
  const std::array<bool, FRAME_COUNT> shown = shown_frames();
  std::array<FrameSize, FRAME_COUNT> sizes{};
  FrameSize animation{1, 1};
  for (int frame = 0; frame < FRAME_COUNT; ++frame) {
    FrameSize& size = sizes[static_cast<size_t>(frame)];
    if (shown[static_cast<size_t>(frame)]) {
      size = SHOWN_DEFAULT;
      for (const ChosenSize& chosen : CHOSEN_SIZES)
        if (chosen.frame == frame) size = chosen.size;
      animation = {std::min(size.width, ANIMATION_LIMIT), std::min(size.height, ANIMATION_LIMIT)};
    } else {
      size = animation;
    }
  }
  fit_free_frames(sizes, shown);
  return sizes;
}

} // namespace

const std::array<FrameSize, FRAME_COUNT>& frame_sizes() {
  static const std::array<FrameSize, FRAME_COUNT> sizes = make_frame_sizes();
  return sizes;
}

} // namespace sampledata
