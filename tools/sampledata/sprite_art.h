#pragma once
// The actor sprite files: the frame table and the frames' pixel data.
#include "sampledata/picture.h"

namespace sampledata {

// Frame frame at its size: an outlined body on a transparent ground with its number.
Picture frame_picture(int frame);

// "actrinfo.mni": 534 bytes the editor skips, then per frame height, width (16-bit) and
// four unused bytes.
Bytes frame_table_file();

// "actors.mni": the frames back to back in frame order, with the bytes that belong to
// no frame before frames 210 and 359; 191,910 bytes.
Bytes actors_file();

} // namespace sampledata
