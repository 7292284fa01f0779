#pragma once
// The solid and masked tile files: drawn terrain first, then numbered pattern tiles.
#include "sampledata/picture.h"

namespace sampledata {

// 8 x 8 pictures of one tile; masked tiles have transparent parts.
Picture solid_tile_picture(int tile);
Picture masked_tile_picture(int tile);

// "tiles.mni": 2000 solid cells of 32 bytes. "masktile.mni": 1000 masked cells of 40.
Bytes solid_tiles_file();
Bytes masked_tiles_file();

} // namespace sampledata
