#pragma once
#include <cstddef>
#include <cstdint>

#include "video/actor_geometry.h"
#include "video/screen_repair.h"
#include "video/tile_store.h"

namespace tavix {

// First video byte a sprite may never write: the end of the solid tiles that REPAIRGRAPHICS
// restores.
constexpr int32_t SPRITEWRITELIMIT = SOLIDSTORE + REPAIREDSTOREBYTES;

// Which cells of a frame are drawn.
enum class FRAMECLIP {
  VIEW,       // screen cells with R >= 2 and 0 <= C <= 79 (not over the text line or off the sides)
  PICKERCELL, // frame cells i < 4 and j < 4 only: a 32 x 32 picker cell
  NONE,       // every cell (the picker's markers)
};

// Draws W x H cells of frame data (40 bytes a cell, row by row) with its top-left cell at
// screen cell (C0, R0). Upright or upside down (cell rows and pixel rows reversed, columns
// not mirrored). Masked: per plane read, AND the mask, OR the colour, write back. Opaque:
// the four colour bytes written plane by plane. Cells failing the clip are skipped whole;
// bytes at or past SPRITEWRITELIMIT (or before the window) are never written, and the data
// is never read past DATABYTES. Expects write mode 0, the resting state.
void DRAWFRAME(const uint8_t* DATA, size_t DATABYTES, int W, int H, int C0, int R0, bool UPSIDEDOWN,
               bool OPAQUE, FRAMECLIP CLIP);
// A part from ACTORPARTS at a top-left screen cell (its own DX, DY are the caller's business).
void DRAWSPRITEPART(const SPRITEPART& PART, int C0, int R0, FRAMECLIP CLIP);

void DRAWACTORS();
void DRAWACTORBOX(int16_t X, int16_t Y);

} // namespace tavix
