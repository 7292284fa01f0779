#pragma once
// The font cells that actors show as markers over or instead of their frame.
#include "sampledata/picture.h"

namespace sampledata {

constexpr int FONT_CELLS = 100;

// One opaque cell: an arrow for the movement markers, 1-4 for the numbered pairs
// (levers, teleporters, stands), else the entry's own number.
Picture marker_picture(int entry);

// "fonts.mni": 100 cells of 40 bytes.
Bytes fonts_file();

} // namespace sampledata
