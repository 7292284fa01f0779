#pragma once
#include <cstddef>
#include <cstdint>

#include "editor/video/screen_repair.h"
#include "graphics/tile_store.h"
#include "model/actor_geometry.h"

namespace tavix {

// First video byte a sprite may never write: the end of the solid tiles that REPAIRGRAPHICS
// restores.
constexpr int32_t SPRITE_WRITE_LIMIT = SOLID_STORE + REPAIRED_STORE_BYTES;

// Which cells of a frame are drawn.
enum class FrameClip {
  VIEW, // screen cells with r >= 2 and 0 <= c <= 79 (not over the text line or off the sides)
  PICKER_CELL, // frame cells i < 4 and j < 4 only: a 32 x 32 picker cell
  NONE,        // every cell (the picker's markers)
};

// Draws w x h cells of frame data (40 bytes a cell, row by row) with its top-left cell at
// screen cell (c0, r0). Upright or upside down (cell rows and pixel rows reversed, columns
// not mirrored). Masked: per plane read, AND the mask, OR the colour, write back. Opaque:
// the four colour bytes written plane by plane. Cells failing the clip are skipped whole;
// bytes at or past SPRITE_WRITE_LIMIT (or before the window) are never written, and the data
// is never read past data_bytes. Expects write mode 0, the resting state.
void draw_frame(const uint8_t* data, size_t data_bytes, int w, int h, int c0, int r0,
                bool upside_down, bool opaque, FrameClip clip);
// A part from actor_parts at a top-left screen cell (its own dx, dy are the caller's business).
void draw_sprite_part(const SpritePart& part, int c0, int r0, FrameClip clip);

void DRAWACTORS();
void DRAWACTORBOX(int16_t X, int16_t Y);

} // namespace tavix
