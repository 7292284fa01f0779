// The hero: a helmeted figure facing right.
#include "sampledata/hero_art.h"

#include "model/actor_geometry.h"

namespace sampledata {

Picture hero_picture() {
  Picture p(HERO_WIDTH_CELLS * CELL, HERO_HEIGHT_CELLS * CELL, TRANSPARENT);
  // Head with a helmet, an eye and a smile.
  p.fill_ellipse(6, 3, 13, 12, LIGHT_RED);
  p.fill_rect(6, 2, 13, 4, GREEN);
  p.fill_rect(16, 5, 4, 2, GREEN); // visor
  p.fill_rect(14, 8, 2, 2, WHITE);
  p.set(15, 9, BLACK);
  p.line(12, 12, 16, 12, RED);
  // Body, arms and hands.
  p.fill_rect(7, 15, 11, 12, RED);
  p.fill_rect(8, 17, 9, 1, YELLOW);
  p.fill_rect(3, 16, 3, 8, RED);
  p.fill_rect(19, 16, 3, 8, RED);
  p.fill_rect(3, 24, 3, 2, LIGHT_RED);
  p.fill_rect(19, 24, 3, 2, LIGHT_RED);
  p.fill_rect(7, 26, 11, 2, BROWN); // belt
  p.set(12, 26, YELLOW);
  // Legs and boots.
  p.fill_rect(7, 28, 4, 8, BLUE);
  p.fill_rect(14, 28, 4, 8, BLUE);
  p.fill_rect(6, 36, 6, 3, DARK_GREY);
  p.fill_rect(14, 36, 6, 3, DARK_GREY);
  p.add_outline(BLACK);
  return p;
}

Bytes players_file() {
  const Picture nothing(CELL, CELL, TRANSPARENT);
  Bytes out;
  while (out.size() < HERO_FILE_OFFSET) append_masked_cell(nothing, 0, 0, out);
  append_masked_frame(hero_picture(), out);
  while (out.size() + tavix::SPRITE_CELL_BYTES <= PLAYERS_FILE_BYTES)
    append_masked_cell(nothing, 0, 0, out);
  return out;
}

} // namespace sampledata
