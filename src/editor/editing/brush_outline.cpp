/*
 * Reduces the current brush or actor to one rectangle in the shared brush_outline: an offset from
 * the pointer's cell and a size, both in pixels. Each call replaces the whole value, so the latest
 * call decides what is outlined.
 */
#include "editor/editing/brush_outline.h"

#include <algorithm>

#include "editor/editing/brush.h"
#include "editor/video/view_layout.h"
#include "model/actor_geometry.h"
#include "model/globals.h"

namespace tavix {

void outline_brush() {
  if (EDITMODE == ACTORS) return outline_actor(ACTORBUFFER);
  int columns = 0, rows = 0;
  walk_buffer([&](int row, int column, uint16_t) {
    columns = std::max(columns, column + 1);
    rows = std::max(rows, row + 1);
  });
  // An empty brush yields no cells, so columns is still 0 here.
  if (columns == 0) return hide_outline();
  brush_outline = BrushOutline{true, 0, 0, columns * CELL_PIXELS, rows * CELL_PIXELS};
}

void outline_actor(int16_t type) {
  SpritePart parts[MAX_ACTOR_PARTS];
  const int count = actor_parts(type, parts);
  if (count == 0) {
    brush_outline = BrushOutline{true, 0, 0, CELL_PIXELS, CELL_PIXELS};
    return;
  }
  // Starting from the first part rather than from 0 keeps the pointer's cell out of the box unless
  // a part covers it.
  int left = parts[0].dx, top = parts[0].dy;
  int right = parts[0].dx + parts[0].width, bottom = parts[0].dy + parts[0].height;
  for (int i = 1; i < count; ++i) {
    left = std::min(left, parts[i].dx);
    top = std::min(top, parts[i].dy);
    right = std::max(right, parts[i].dx + parts[i].width);
    bottom = std::max(bottom, parts[i].dy + parts[i].height);
  }
  brush_outline = BrushOutline{true, left * CELL_PIXELS, top * CELL_PIXELS,
                               (right - left) * CELL_PIXELS, (bottom - top) * CELL_PIXELS};
}

void hide_outline() { brush_outline = BrushOutline{}; }

} // namespace tavix
