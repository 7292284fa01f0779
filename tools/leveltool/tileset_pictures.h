#pragma once
// The pictures the tilesets of an exported level are drawn with, by the editor's own
// decoding: tiles from the tile store, actors from the placement geometry. Needs
// load_graphics first.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "leveltool/level_render.h"

namespace leveltools {

// Colour index of a pixel that shows what lies beneath (one past the 16 colours).
constexpr uint8_t TRANSPARENT_INDEX = 16;

// Tiles in rows of this many, left to right, top to bottom.
constexpr int TILESET_COLUMNS = 40;

// Solid tiles 0..1999, opaque.
Image solid_tiles_picture();
// Masked tiles 0..999: a pixel is transparent where the tile's mask keeps the background and
// its colour is 0, so that over black it shows as the editor's view shows it. The masks come
// from masktile.mni in data_dir (the tile store keeps colour only).
Image masked_tiles_picture(const std::filesystem::path& data_dir);

struct ActorPicture {
  Image image;  // the actor's pictures, transparent around them
  int anchor_x; // the actor's cell: this many cells right of the picture's left edge
  int anchor_y; // and its row this many cells above the picture's bottom edge
};

// One actor type as the level view draws it. A type that draws nothing gets one transparent
// cell on its own cell, so that it can still be seen and moved.
ActorPicture actor_picture(int16_t type);

} // namespace leveltools
