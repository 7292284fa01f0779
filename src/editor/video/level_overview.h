#pragma once
// The overview: the whole map in the level view's place (pixel rows 16..479), each map cell
// as a square of s x s pixels in one colour of its tile, s the largest whole number that
// fits both ways. A map too large even at one pixel a cell (64 x 512, or a foreign width)
// leaves out rows or columns evenly; a click maps back through the same rule.
#include <cstdint>

namespace tavix {

constexpr uint8_t OVERVIEW_ACTOR_COLOUR = 13;    // light magenta: one pixel an actor
constexpr uint8_t OVERVIEW_FRAME_COLOUR = 14;    // yellow: the frame around what the view shows
constexpr uint8_t OVERVIEW_FIND_COLOUR = 15;     // white: every match of the find in progress
constexpr uint8_t OVERVIEW_MAP_FRAME_COLOUR = 7; // light grey: the frame around the map's picture

struct MapCellPosition {
  int32_t column = 0;
  int32_t row = 0;
};

// Pixels a map cell takes each way: at least 1.
int overview_scale();
// Draws the overview: the cells, the actors (while ACTORSON is TRUE), the matches of the
// find in progress (each a whole cell's square, over an actor), a frame just outside the
// map's picture (its right and bottom sides, where the screen has room: the others are the
// screen's edge and the text line), so that even an empty level shows its extent, and the
// frame around the part of the map the view shows. Hides the pointer while it draws.
void draw_overview();
// Whether screen pixel (x, y) shows a cell of the map.
bool overview_shows_cell_at(int x, int y);
// The map cell the overview shows at screen pixel (x, y); a pixel beyond the drawn map gives
// the nearest cell of the map.
MapCellPosition overview_cell_at(int x, int y);
// The colour the overview gives a map cell value's tile: the colour most of its 64 pixels
// have (the lower colour on a tie), from the store as it is; 0 for a value that names no
// stored tile.
uint8_t overview_tile_colour(uint16_t value);
// Puts the view's top-left at (column - 40, row - 29), held inside the map as the arrow keys
// hold it, so that the cell is as near the view's middle as they allow. Does not draw.
void centre_view_on(MapCellPosition cell);

} // namespace tavix
