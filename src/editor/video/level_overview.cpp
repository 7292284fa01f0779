#include "editor/video/level_overview.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "editor/base/mouse_interface.h"
#include "editor/video/view_layout.h"
#include "graphics/vga_access.h"
#include "model/globals.h"
#include "model/map_cells.h"
#include "model/map_find.h"
#include "model/tile_store_address.h"
#include "platform/screen.h"
#include "platform/vga.h"

namespace tavix {

namespace {

constexpr int OVERVIEW_WIDTH = platform::SCREEN_WIDTH;
constexpr int OVERVIEW_HEIGHT = platform::SCREEN_HEIGHT - VIEW_TOP;
constexpr int STORED_TILES = SOLID_TILES + MASKED_TILES; // the masked store follows the solid one
constexpr int TILE_PIXELS = 8;
constexpr int COLOURS = 16;
// The view's top-left is held where the view's middle cell would be the chosen one.
constexpr int VIEW_MIDDLE_COLUMN = VIEW_COLUMNS / 2;
constexpr int VIEW_MIDDLE_ROW = VIEW_ROWS / 2;

// One direction of the overview: `cells` map cells over `pixels` screen pixels, `scale`
// pixels a cell; when even one pixel a cell is too many, pixel p shows cell p * cells / pixels.
struct Axis {
  int64_t cells;
  int64_t pixels;
  int64_t scale;

  bool drops() const { return cells * scale > pixels; }
  int64_t shown_pixels() const { return std::min(cells * scale, pixels); }
  int64_t cell_at(int64_t pixel) const {
    if (cells == 0) return 0;
    pixel = std::clamp<int64_t>(pixel, 0, shown_pixels() - 1);
    return drops() ? pixel * cells / pixels : pixel / scale;
  }
  // The first pixel showing this cell or a later one.
  int64_t first_pixel(int64_t cell) const {
    return drops() ? (cell * pixels + cells - 1) / cells : cell * scale;
  }
  // The pixel an actor's cell is marked at: the cell's own, or the nearest shown above it.
  int64_t mark_pixel(int64_t cell) const { return drops() ? cell * pixels / cells : cell * scale; }
};

Axis columns_axis() { return Axis{LEVEL.XLENGTH, OVERVIEW_WIDTH, overview_scale()}; }
Axis rows_axis() { return Axis{LEVEL.YLENGTH, OVERVIEW_HEIGHT, overview_scale()}; }

uint8_t most_common_colour(uint32_t store_address) {
  std::array<int, COLOURS> count{};
  for (int row = 0; row < TILE_ROWS; ++row) {
    std::array<uint8_t, 4> planes{};
    for (int plane = 0; plane < 4; ++plane)
      planes[plane] = platform::vga_plane_byte(plane, store_address + static_cast<uint32_t>(row));
    for (int bit = 0; bit < TILE_PIXELS; ++bit) {
      int colour = 0;
      for (int plane = 0; plane < 4; ++plane) colour |= ((planes[plane] >> bit) & 1) << plane;
      ++count[colour];
    }
  }
  return static_cast<uint8_t>(std::max_element(count.begin(), count.end()) - count.begin());
}

// The colour of every stored tile (solid tiles, then masked ones), from the store as it is.
std::vector<uint8_t> stored_tile_colours() {
  std::vector<uint8_t> colours(STORED_TILES);
  for (int tile = 0; tile < STORED_TILES; ++tile)
    colours[static_cast<size_t>(tile)] =
        most_common_colour(SOLID_STORE + static_cast<uint32_t>(TILE_ROWS * tile));
  return colours;
}

// The overview's pixels as colour indices, row by row, then into the planes one plane at a
// time (the rows follow each other in video memory, so each plane takes them in one run).
void show_pixels(const std::vector<uint8_t>& pixels) {
  constexpr int bytes = OVERVIEW_HEIGHT * LINE_BYTES;
  std::vector<uint8_t> planes(static_cast<size_t>(4 * bytes)); // address k's planes at 4k..4k+3
  for (int y = 0; y < OVERVIEW_HEIGHT; ++y) {
    for (int byte = 0; byte < LINE_BYTES; ++byte) {
      uint8_t* const at = &planes[static_cast<size_t>(4 * (y * LINE_BYTES + byte))];
      for (int bit = 0; bit < 8; ++bit) {
        const uint8_t colour = pixels[static_cast<size_t>(y * OVERVIEW_WIDTH + 8 * byte + bit)];
        for (int plane = 0; plane < 4; ++plane)
          at[plane] = static_cast<uint8_t>(at[plane] | (((colour >> plane) & 1) << (7 - bit)));
      }
    }
  }
  platform::vga_four_plane_writes(VIEW_START, 1, bytes, planes.data(), 4);
  set_map_mask(0x0F);
}

} // namespace

int overview_scale() {
  if (LEVEL.XLENGTH == 0 || LEVEL.YLENGTH == 0) return 1;
  return std::max(1, std::min(OVERVIEW_WIDTH / LEVEL.XLENGTH, OVERVIEW_HEIGHT / LEVEL.YLENGTH));
}

uint8_t overview_tile_colour(uint16_t value) {
  const int32_t address = tile_store_address(value);
  return address < 0 ? 0 : most_common_colour(static_cast<uint32_t>(address));
}

void draw_overview() {
  const Axis across = columns_axis();
  const Axis down = rows_axis();
  // overview_tile_colour of every cell, each tile worked out once for the picture.
  const std::vector<uint8_t> tile_colours = stored_tile_colours();
  const auto cell_colour = [&tile_colours](uint16_t value) -> uint8_t {
    const int32_t address = tile_store_address(value);
    return address < 0 ? 0 : tile_colours[static_cast<size_t>((address - SOLID_STORE) / TILE_ROWS)];
  };
  std::vector<uint8_t> pixels(static_cast<size_t>(OVERVIEW_WIDTH * OVERVIEW_HEIGHT), 0);
  for (int64_t y = 0; y < down.shown_pixels(); ++y) {
    const int64_t row = down.cell_at(y);
    for (int64_t x = 0; x < across.shown_pixels(); ++x)
      pixels[static_cast<size_t>(y * OVERVIEW_WIDTH + x)] = cell_colour(
          map_cell_value(static_cast<int32_t>(across.cell_at(x)), static_cast<int32_t>(row)));
  }

  if (ACTORSON == TRUE) {
    const int last = std::min<int>(LEVEL.NUMBERACTORS, static_cast<int>(ACTOR.size()) - 1);
    for (int entry = 1; entry <= last; ++entry) {
      const ACTORRECORD& actor = ACTOR[entry];
      if (actor.ID < 0 || !map_cell_in_grid(actor.XPOSITION, actor.YPOSITION)) continue;
      const int64_t x = across.mark_pixel(actor.XPOSITION);
      const int64_t y = down.mark_pixel(actor.YPOSITION);
      pixels[static_cast<size_t>(y * OVERVIEW_WIDTH + x)] = OVERVIEW_ACTOR_COLOUR;
    }
  }

  // Each match shows even where a large map leaves its row or column out, as an actor does.
  const int64_t mark_width = across.drops() ? 1 : across.scale;
  const int64_t mark_height = down.drops() ? 1 : down.scale;
  for (const MapMatch& match : find_matches(active_find.target)) {
    const int64_t x = across.mark_pixel(match.column);
    const int64_t y = down.mark_pixel(match.row);
    for (int64_t dy = 0; dy < mark_height; ++dy)
      for (int64_t dx = 0; dx < mark_width; ++dx)
        pixels[static_cast<size_t>((y + dy) * OVERVIEW_WIDTH + x + dx)] = OVERVIEW_FIND_COLOUR;
  }

  // The map's frame goes into the pixels, so the view's frame is drawn over it where they meet.
  const int64_t map_right = across.shown_pixels(), map_bottom = down.shown_pixels();
  if (map_right < OVERVIEW_WIDTH)
    for (int64_t y = 0; y <= std::min<int64_t>(map_bottom, OVERVIEW_HEIGHT - 1); ++y)
      pixels[static_cast<size_t>(y * OVERVIEW_WIDTH + map_right)] = OVERVIEW_MAP_FRAME_COLOUR;
  if (map_bottom < OVERVIEW_HEIGHT)
    for (int64_t x = 0; x <= std::min<int64_t>(map_right, OVERVIEW_WIDTH - 1); ++x)
      pixels[static_cast<size_t>(map_bottom * OVERVIEW_WIDTH + x)] = OVERVIEW_MAP_FRAME_COLOUR;

  HIDECURSOR();
  show_pixels(pixels);
  if (across.cells > 0 && down.cells > 0) {
    // Just outside the cells the view shows, held inside the overview's pixel rows.
    const int64_t last_column = std::min<int64_t>(LEVELPOSITION.X + VIEW_COLUMNS, across.cells);
    const int64_t last_row = std::min<int64_t>(int64_t{LEVELPOSITION.Y} + VIEW_ROWS, down.cells);
    const int64_t left = across.first_pixel(LEVELPOSITION.X) - 1;
    const int64_t right = across.first_pixel(last_column);
    const int64_t top = VIEW_TOP + down.first_pixel(LEVELPOSITION.Y) - 1;
    const int64_t bottom = VIEW_TOP + down.first_pixel(last_row);
    platform::draw_rectangle(
        static_cast<int>(std::max<int64_t>(left, 0)),
        static_cast<int>(std::max<int64_t>(top, VIEW_TOP)),
        static_cast<int>(std::min<int64_t>(right, OVERVIEW_WIDTH - 1)),
        static_cast<int>(std::min<int64_t>(bottom, platform::SCREEN_HEIGHT - 1)),
        OVERVIEW_FRAME_COLOUR);
  }
  SHOWCURSOR();
}

bool overview_shows_cell_at(int x, int y) {
  return x >= 0 && x < columns_axis().shown_pixels() && y >= VIEW_TOP &&
         y - VIEW_TOP < rows_axis().shown_pixels();
}

MapCellPosition overview_cell_at(int x, int y) {
  return MapCellPosition{static_cast<int32_t>(columns_axis().cell_at(x)),
                         static_cast<int32_t>(rows_axis().cell_at(y - VIEW_TOP))};
}

void centre_view_on(MapCellPosition cell) {
  LEVELPOSITION.X = held_view_column(int64_t{cell.column} - VIEW_MIDDLE_COLUMN, LEVEL.XLENGTH);
  LEVELPOSITION.Y = static_cast<int32_t>(
      held_view_start(int64_t{cell.row} - VIEW_MIDDLE_ROW, LEVEL.YLENGTH, VIEW_ROWS));
}

} // namespace tavix
