#include "video/actor_sprites.h"

#include <algorithm>

#include "app/globals.h"
#include "platform/screen.h"
#include "platform/vga.h"
#include "video/screen_repair.h"
#include "video/vga_access.h"

namespace tavix {

namespace {

constexpr int CELLBYTES = 40;
constexpr int ROWBYTES = 5; // mask, then planes 0..3
constexpr int LINEBYTES = 80;
constexpr int CELLROWBYTES = 8 * LINEBYTES;
constexpr int SCREENCOLUMNS = 80;
constexpr int FIRSTVIEWROW = 2; // screen cell rows 0 and 1 are the text line
constexpr int PICKERCELLS = 4;
constexpr uint8_t BOXCOLOUR = 15;
// How far around the view (in cells) an anchor may lie and still be drawn; all strict.
constexpr int WINDOWLEFT = -5, WINDOWRIGHT = 85, WINDOWTOP = -5, WINDOWBOTTOM = 63;

bool SPRITEBYTEWRITABLE(int64_t OFFSET) { return OFFSET >= 0 && OFFSET < SPRITEWRITELIMIT; }

// One 8 x 8 cell at screen cell (C, R). Registers are set once per plane for the cell's
// eight rows; each byte is still a read, combine and write of that plane alone.
void DRAWCELL(const uint8_t* CELL, int C, int R, bool UPSIDEDOWN, bool OPAQUE) {
  const int64_t BASE = int64_t{CELLROWBYTES} * R + C;
  // Row offsets grow with K, so the writable rows are one run FIRST..LAST - 1.
  int FIRST = 0, LAST = 8;
  while (FIRST < LAST && !SPRITEBYTEWRITABLE(BASE + int64_t{LINEBYTES} * FIRST)) ++FIRST;
  while (LAST > FIRST && !SPRITEBYTEWRITABLE(BASE + int64_t{LINEBYTES} * (LAST - 1))) --LAST;
  const uint32_t FIRSTADDRESS = static_cast<uint32_t>(BASE + int64_t{LINEBYTES} * FIRST);
  const int FIRSTROW = ROWBYTES * (UPSIDEDOWN ? 7 - FIRST : FIRST);
  const int ROWSTEP = UPSIDEDOWN ? -ROWBYTES : ROWBYTES;
  for (int PLANE = 0; PLANE < 4; ++PLANE) {
    if (!OPAQUE) SETREADMAP(static_cast<uint8_t>(PLANE));
    SETMAPMASK(static_cast<uint8_t>(1 << PLANE));
    uint32_t ADDRESS = FIRSTADDRESS;
    int ROW = FIRSTROW;
    for (int K = FIRST; K < LAST; ++K, ADDRESS += LINEBYTES, ROW += ROWSTEP) {
      const uint8_t COLOUR = CELL[ROW + 1 + PLANE];
      if (OPAQUE) {
        platform::vga_write(ADDRESS, COLOUR);
      } else {
        const uint8_t SCREEN = platform::vga_read(ADDRESS);
        platform::vga_write(ADDRESS, static_cast<uint8_t>((SCREEN & CELL[ROW]) | COLOUR));
      }
    }
  }
}

bool CELLCLIPPED(FRAMECLIP CLIP, int I, int J, int C, int R) {
  // Off the sides would wrap into the neighbouring pixel line, whatever the clip.
  if (C < 0 || C >= SCREENCOLUMNS) return true;
  switch (CLIP) {
  case FRAMECLIP::VIEW: return R < FIRSTVIEWROW;
  case FRAMECLIP::PICKERCELL: return I >= PICKERCELLS || J >= PICKERCELLS;
  case FRAMECLIP::NONE: return false;
  }
  return false;
}

} // namespace

void DRAWFRAME(const uint8_t* DATA, size_t DATABYTES, int W, int H, int C0, int R0, bool UPSIDEDOWN,
               bool OPAQUE, FRAMECLIP CLIP) {
  for (int J = 0; J < H; ++J) {
    const int SOURCEROW = UPSIDEDOWN ? H - 1 - J : J;
    for (int I = 0; I < W; ++I) {
      const int C = C0 + I, R = R0 + J;
      if (CELLCLIPPED(CLIP, I, J, C, R)) continue;
      const size_t CELLSTART = static_cast<size_t>(CELLBYTES) * (static_cast<size_t>(SOURCEROW) * W + I);
      if (CELLSTART + CELLBYTES > DATABYTES) continue;
      DRAWCELL(DATA + CELLSTART, C, R, UPSIDEDOWN, OPAQUE);
    }
  }
}

void DRAWSPRITEPART(const SPRITEPART& PART, int C0, int R0, FRAMECLIP CLIP) {
  DRAWFRAME(PART.DATA, PART.DATABYTES, PART.WIDTH, PART.HEIGHT, C0, R0, PART.UPSIDEDOWN, PART.OPAQUE,
            CLIP);
}

void DRAWACTORS() {
  const int LAST = std::min<int>(LEVEL.NUMBERACTORS, static_cast<int>(ACTOR.size()) - 1);
  for (int ENTRY = 1; ENTRY <= LAST; ++ENTRY) {
    const ACTORRECORD& A = ACTOR[ENTRY];
    if (A.ID < 0) continue;
    const int VX = A.XPOSITION - LEVELPOSITION.X;
    const int64_t VY = int64_t{A.YPOSITION} - LEVELPOSITION.Y;
    if (!(VX > WINDOWLEFT && VX < WINDOWRIGHT && VY > WINDOWTOP && VY < WINDOWBOTTOM)) continue;
    SPRITEPART PARTS[MAXACTORPARTS];
    const int COUNT = ACTORPARTS(A.ID, PARTS);
    for (int P = 0; P < COUNT; ++P)
      DRAWSPRITEPART(PARTS[P], VX + PARTS[P].DX, static_cast<int>(VY) + PARTS[P].DY + FIRSTVIEWROW,
                     FRAMECLIP::VIEW);
    if (EDITMODE == ACTORS) DRAWACTORBOX(A.XPOSITION, A.YPOSITION);
  }
  REPAIRGRAPHICS();
}

void DRAWACTORBOX(int16_t X, int16_t Y) {
  const int PX = (X - LEVELPOSITION.X) * 8;
  const int PY = static_cast<int>((Y - LEVELPOSITION.Y + FIRSTVIEWROW) * 8);
  platform::draw_rectangle(PX, PY, PX + 8, PY + 8, BOXCOLOUR);
}

} // namespace tavix
