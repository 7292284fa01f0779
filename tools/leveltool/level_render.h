#pragma once
// The whole map of a level as one picture, drawn by the level view's rules: tiles from the
// tile store, actors from the placement geometry with the sprites' mask rule.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "model/level_format.h"

namespace leveltools {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels; // colour indices 0..15, row by row
};

struct RenderOptions {
  bool actors = true;
  bool grid = false; // a dark grey line on every cell edge
};

// Needs load_graphics first. Throws ToolError for a level without cells (width or height 0).
Image render_level(const tavix::LevelFile& level, const RenderOptions& options);

// The 8 x 8 tile whose row 0 is at tile-store offset `address`, at pixel (left, top), inside
// the image.
void draw_store_tile(Image& image, int32_t address, int left, int top);

// The pictures of one actor type with its anchor cell at cell (anchor_x, anchor_y) of the
// image, by the level view's mask rule: a kept pixel is ORed with the sprite colour.
void draw_actor(Image& image, int16_t type, int anchor_x, int anchor_y);

// Writes the picture as an indexed PNG in the machine's palette, through the safe save.
void save_image(const std::filesystem::path& path, const Image& image);

// The level as the open level of the editor's globals, so the editor's map rules apply to it.
void open_in_editor(const tavix::LevelFile& level);

} // namespace leveltools
