#include "video/level_view.h"

#include <algorithm>
#include <vector>

#include "app/globals.h"
#include "editor/mouse_interface.h"
#include "level/map_cells.h"
#include "platform/files.h"
#include "platform/vga.h"
#include "video/actor_sprites.h"
#include "video/tile_store.h"
#include "video/vga_access.h"

namespace tavix {

namespace {

constexpr int VIEWCOLUMNS = 80;
constexpr int VIEWROWS = 58;
constexpr uint32_t VIEWSTART = 1280; // below the 16 pixel rows of the text line
constexpr uint32_t LINEBYTES = 80;
constexpr int TILEROWS = 8;
constexpr int HORIZONTALSTEP = 20;
constexpr int VERTICALSTEP = 15;

constexpr int EPISODES = 3;
constexpr int BANDCOLUMNS = 40;
constexpr int BANDBYTES = BANDCOLUMNS * TILEROWS * 4;
constexpr int SCREENROWS = 480; // below lies the tile store

// Scrolled position clamped to 0..max(0, LENGTH - VIEW).
int CLAMPEDPOSITION(int64_t POSITION, int LENGTH, int VIEW) {
  return static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(POSITION, LENGTH - VIEW)));
}

// The backdrop file of the current episode for the level's code: the last matching entry.
const BACKGROUNDRECORD* BACKDROPENTRY() {
  if (TAVIX.EPISODE < 1 || TAVIX.EPISODE > EPISODES) return nullptr;
  const BACKGROUNDRECORD* FOUND = nullptr;
  for (int ENTRY = 1; ENTRY <= BACKGROUNDENTRIES; ++ENTRY)
    if (BACKGROUND[ENTRY][TAVIX.EPISODE].CODE == LEVEL.BACKGROUND) FOUND = &BACKGROUND[ENTRY][TAVIX.EPISODE];
  return FOUND;
}

} // namespace

void DRAWVIEWCELL(int COLUMN, int ROW, uint16_t VALUE) {
  if (COLUMN < 0 || COLUMN >= VIEWCOLUMNS || ROW < 0 || ROW >= VIEWROWS) return;
  const int32_t SOURCE = TILESTOREADDRESS(VALUE);
  if (SOURCE < 0) return;
  uint32_t TARGET = VIEWSTART + LINEBYTES * TILEROWS * ROW + COLUMN;
  for (int K = 0; K < TILEROWS; ++K, TARGET += LINEBYTES) {
    platform::vga_read(static_cast<uint32_t>(SOURCE + K)); // loads the latches
    platform::vga_write(TARGET, 0);                        // stores them
  }
}

void DRAWLEVEL() {
  HIDECURSOR();
  SETMAPMASK(0x0F);
  SETWRITEMODE(1);
  for (int ROW = 0; ROW < VIEWROWS; ++ROW) {
    const int32_t Y = LEVELPOSITION.Y + ROW;
    for (int COLUMN = 0; COLUMN < VIEWCOLUMNS; ++COLUMN) {
      const int32_t X = LEVELPOSITION.X + COLUMN;
      // Cells beyond the level keep what the screen showed there.
      if (MAPCELLINGRID(X, Y)) DRAWVIEWCELL(COLUMN, ROW, MAPCELLVALUE(X, Y));
    }
  }
  SETWRITEMODE(0);
  if (ACTORSON == TRUE) {
    DRAWACTORS();
    SETMAPMASK(0x0F); // the sprite pass and its repair leave a single plane selected
  }
  SHOWCURSOR();
}

void SCROLLLEVEL(uint8_t DIRECTION) {
  switch (DIRECTION) {
  case MOVELEFT:
    LEVELPOSITION.X = static_cast<int16_t>(std::max(0, LEVELPOSITION.X - HORIZONTALSTEP));
    break;
  case MOVERIGHT:
    LEVELPOSITION.X = static_cast<int16_t>(
        CLAMPEDPOSITION(int64_t{LEVELPOSITION.X} + HORIZONTALSTEP, LEVEL.XLENGTH, VIEWCOLUMNS));
    break;
  case MOVEUP:
    LEVELPOSITION.Y = std::max<int32_t>(0, LEVELPOSITION.Y - VERTICALSTEP);
    break;
  case MOVEDOWN:
    LEVELPOSITION.Y = CLAMPEDPOSITION(int64_t{LEVELPOSITION.Y} + VERTICALSTEP, LEVEL.YLENGTH, VIEWROWS);
    break;
  default:
    return;
  }
  DRAWLEVEL();
}

void DRAWBACKGROUND(int16_t COLUMN, int16_t ROW) {
  const BACKGROUNDRECORD* ENTRY = BACKDROPENTRY();
  // Opening creates a missing file; a preview must not leave one behind.
  if (ENTRY == nullptr || !platform::file_exists(ENTRY->FILENAME)) return;
  if (!platform::file_open(ENTRY->FILENAME)) return;
  // Only the bands that start above the tile store are read; a partial last band draws the
  // bytes the file has and leaves the rest of the screen as it was.
  const int64_t BANDSONSCREEN = ROW < SCREENROWS ? (SCREENROWS - ROW + TILEROWS - 1) / TILEROWS : 0;
  const size_t LENGTH = static_cast<size_t>(
      std::min<int64_t>(platform::file_length(), BANDSONSCREEN * BANDBYTES));
  std::vector<uint8_t> BYTES(LENGTH);
  if (LENGTH > 0) platform::file_read_block(BYTES.data(), LENGTH);
  platform::file_close();

  size_t NEXT = 0;
  for (int BAND = 0; NEXT < LENGTH; ++BAND) {
    for (int X = COLUMN; X < COLUMN + BANDCOLUMNS && NEXT < LENGTH; ++X) {
      for (int Y = ROW + TILEROWS * BAND; Y < ROW + TILEROWS * (BAND + 1) && NEXT < LENGTH; ++Y) {
        const bool ONSCREEN = X >= 0 && X < static_cast<int>(LINEBYTES) && Y >= 0 && Y < SCREENROWS;
        for (int PLANE = 0; PLANE < 4 && NEXT < LENGTH; ++PLANE) {
          const uint8_t BYTE = BYTES[NEXT++];
          if (!ONSCREEN) continue;
          SETMAPMASK(static_cast<uint8_t>(1 << PLANE));
          platform::vga_write(static_cast<uint32_t>(LINEBYTES * Y + X), BYTE);
        }
      }
    }
  }
  SETMAPMASK(0x0F);
}

} // namespace tavix
