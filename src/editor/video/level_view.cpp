#include "editor/video/level_view.h"

#include <algorithm>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h> // on WebAssembly too, built with -msimd128 -msse2
#endif

#include "editor/base/mouse_interface.h"
#include "editor/video/actor_sprites.h"
#include "editor/video/view_layout.h"
#include "graphics/openfile.h"
#include "graphics/tile_store.h"
#include "graphics/vga_access.h"
#include "model/globals.h"
#include "model/level_names.h"
#include "model/map_cells.h"
#include "platform/files.h"
#include "platform/vga.h"

namespace tavix {

namespace {

constexpr int HORIZONTAL_STEP = 20;
constexpr int VERTICAL_STEP = 15;

constexpr int BAND_COLUMNS = 40;
constexpr int BAND_BYTES = BAND_COLUMNS * TILE_ROWS * 4;

// The backdrop file of the current episode for the level's code: the last matching entry.
const BACKGROUNDRECORD* backdrop_entry() {
  if (TAVIX.EPISODE < 1 || TAVIX.EPISODE > EPISODES) return nullptr;
  const BACKGROUNDRECORD* found = nullptr;
  for (int entry = 1; entry <= BACKGROUND_ENTRIES; ++entry)
    if (BACKGROUND[entry][TAVIX.EPISODE].CODE == LEVEL.BACKGROUND)
      found = &BACKGROUND[entry][TAVIX.EPISODE];
  return found;
}

} // namespace

namespace {

// The store address of a cell value worked out without a division or a table, so that the
// compiler makes the loop over a view row wide: a solid tile's value is a multiple of 8 below
// the masked ones, a masked tile's a multiple of 40 from FIRST_MASKED_VALUE on. A value of
// neither kind, which only a file can hold, sets `inexact` and is worked out by the rounding
// rule afterwards.
constexpr uint32_t MASKED_VALUES_END =
    FIRST_MASKED_VALUE + uint32_t{MASKED_TILES} * MASKED_VALUE_STEP;
constexpr uint32_t VALUE_STEPS_A_MASKED_TILE = MASKED_VALUE_STEP / SOLID_VALUE_STEP;
// Multiplied by this and shifted right 16, a number below 8192 is divided by 5, exactly.
constexpr uint32_t FIFTH = 13108;
static_assert(
    SOLID_VALUE_STEP == TILE_ROWS && VALUE_STEPS_A_MASKED_TILE == 5 &&
        FIRST_MASKED_VALUE % SOLID_VALUE_STEP == 0 && MASKED_VALUES_END <= UINT16_MAX + 1,
    "a solid tile's address is SOLID_STORE plus its value; a masked tile's row is an eighth "
    "of its value's distance from the first, divided by 5");

inline int32_t exact_store_address(uint16_t value, uint32_t& inexact) {
  const uint32_t masked_steps =
      static_cast<uint16_t>(value - FIRST_MASKED_VALUE) / SOLID_VALUE_STEP;
  const uint32_t masked_tile = masked_steps * FIFTH >> 16;
  const bool solid = value < FIRST_MASKED_VALUE;
  inexact |= (value % SOLID_VALUE_STEP) |
             (solid ? 0 : masked_steps - VALUE_STEPS_A_MASKED_TILE * masked_tile);
  const int32_t masked =
      value < MASKED_VALUES_END ? static_cast<int32_t>(MASKED_STORE + TILE_ROWS * masked_tile) : -1;
  return solid ? static_cast<int32_t>(SOLID_STORE + value) : masked;
}

#ifdef __SSE2__
// Multiplied by this, a multiple of 5 below 65536 is divided by 5 (modulo 65536); anything else
// gives more than 65535 / 5, so a quotient at most 8 x (MASKED_TILES - 1) also says that the
// value lies a whole number of masked tiles from the first.
constexpr uint16_t INVERSE_OF_FIVE = 0xCCCD;
static_assert(uint16_t(5u * INVERSE_OF_FIVE) == 1 && uint32_t{MASKED_VALUE_STEP} / 5 == TILE_ROWS,
              "a masked tile's row is its value's distance from the first divided by 5");

// The same for eight values at once (16-bit lanes, the addresses fit), widened to addresses.
// A lane whose value is of neither kind, or names no stored tile, leaves a bit set in the
// returned `odd` (the one given, added to) and gets an address of no meaning.
inline __m128i eight_exact_store_addresses(const uint16_t* values, int32_t* sources, __m128i odd) {
  const auto lanes = [](uint32_t value) {
    return _mm_set1_epi16(static_cast<short>(static_cast<uint16_t>(value)));
  };
  const __m128i zero = _mm_setzero_si128();
  const __m128i value = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values));
  // All ones where the value is below the first masked one: the saturated difference is 0.
  const __m128i solid =
      _mm_cmpeq_epi16(_mm_subs_epu16(value, lanes(FIRST_MASKED_VALUE - 1u)), zero);
  // A fifth of the distance from the first masked value: 8 x the masked tile where exact. The
  // value is then a multiple of 8 exactly when the distance is, 5 being odd. Past the last
  // masked tile, the saturated difference is not 0.
  const __m128i fifth =
      _mm_mullo_epi16(_mm_sub_epi16(value, lanes(FIRST_MASKED_VALUE)), lanes(INVERSE_OF_FIVE));
  const __m128i past_the_tiles =
      _mm_andnot_si128(solid, _mm_subs_epu16(fifth, lanes(TILE_ROWS * (MASKED_TILES - 1u))));
  odd = _mm_or_si128(
      odd, _mm_or_si128(_mm_and_si128(value, lanes(SOLID_VALUE_STEP - 1u)), past_the_tiles));
  const __m128i address =
      _mm_or_si128(_mm_and_si128(solid, _mm_add_epi16(value, lanes(SOLID_STORE))),
                   _mm_andnot_si128(solid, _mm_add_epi16(fifth, lanes(MASKED_STORE))));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(sources), _mm_unpacklo_epi16(address, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(sources + 4), _mm_unpackhi_epi16(address, zero));
  return odd;
}
#endif

// The store addresses of count cells from map index `index` on; a cell without storage reads
// as 0.
void view_row_sources(int64_t index, int count, int32_t* sources) {
  // Only the last row of a full map runs past the stored cells.
  const int stored = static_cast<int>(std::clamp<int64_t>(MAP_CELLS - index, 0, count));
  const uint16_t* const values = LEVELDATA.data() + (stored > 0 ? index : 0);
  uint32_t inexact = 0;
  int column = 0;
#ifdef __SSE2__
  __m128i odd = _mm_setzero_si128();
  for (; column + 8 <= stored; column += 8)
    odd = eight_exact_store_addresses(values + column, sources + column, odd);
  inexact = _mm_movemask_epi8(_mm_cmpeq_epi16(odd, _mm_setzero_si128())) != 0xFFFF;
#endif
  for (; column < stored; ++column) sources[column] = exact_store_address(values[column], inexact);
  for (column = stored; column < count; ++column) sources[column] = tile_store_address(0);
  if (inexact == 0) return;
  // The wide path leaves no address it could not vouch for, so each is worked out again.
  for (column = 0; column < stored; ++column) {
    uint32_t this_one = 0;
    const int32_t exact = exact_store_address(values[column], this_one);
    sources[column] = this_one != 0 ? tile_store_address(values[column]) : exact;
  }
}

// The eight latched copies of one cell already known to lie in the view.
void copy_tile_into_view(int column, int row, uint16_t value) {
  const int32_t source = tile_store_address(value);
  if (source < 0) return;
  const uint32_t target = VIEW_START + LINE_BYTES * TILE_ROWS * row + column;
  platform::vga_latched_copies(static_cast<uint32_t>(source), target, LINE_BYTES, TILE_ROWS);
}

} // namespace

void draw_view_cell(int column, int row, uint16_t value) {
  if (column < 0 || column >= VIEW_COLUMNS || row < 0 || row >= VIEW_ROWS) return;
  copy_tile_into_view(column, row, value);
}

void DRAWLEVEL() {
  HIDECURSOR();
  set_map_mask(0x0F);
  set_write_mode(1);
  // Cells beyond the level keep what the screen showed there, so each view row draws only
  // the columns inside the grid; a grid cell without storage reads as 0.
  const int32_t first_column = std::max<int32_t>(0, -int32_t{LEVELPOSITION.X});
  const int32_t end_column = std::max<int32_t>(
      first_column, std::min<int32_t>(VIEW_COLUMNS, int32_t{LEVEL.XLENGTH} - LEVELPOSITION.X));
  for (int row = 0; row < VIEW_ROWS; ++row) {
    const int32_t y = LEVELPOSITION.Y + row;
    if (!map_cell_in_grid(LEVELPOSITION.X + first_column, y)) continue;
    const int64_t row_index = int64_t{y} * LEVEL.XLENGTH + LEVELPOSITION.X;
    // A view row's cells at once: the platform may copy several tiles' rows together.
    int32_t sources[VIEW_COLUMNS];
    view_row_sources(row_index + first_column, end_column - first_column, sources);
    platform::vga_latched_block_copies(sources, end_column - first_column,
                                       VIEW_START + LINE_BYTES * TILE_ROWS * row + first_column,
                                       LINE_BYTES, TILE_ROWS);
  }
  set_write_mode(0);
  if (ACTORSON == TRUE) {
    DRAWACTORS();
    set_map_mask(0x0F); // the sprite pass and its repair leave a single plane selected
  }
  SHOWCURSOR();
}

void SCROLLLEVEL(uint8_t DIRECTION) {
  switch (DIRECTION) {
    case MOVELEFT:
      LEVELPOSITION.X = static_cast<int16_t>(std::max(0, LEVELPOSITION.X - HORIZONTAL_STEP));
      break;
    case MOVERIGHT:
      LEVELPOSITION.X = held_view_column(int64_t{LEVELPOSITION.X} + HORIZONTAL_STEP, LEVEL.XLENGTH);
      break;
    case MOVEUP:
      LEVELPOSITION.Y = std::max<int32_t>(0, LEVELPOSITION.Y - VERTICAL_STEP);
      break;
    case MOVEDOWN:
      LEVELPOSITION.Y = static_cast<int32_t>(
          held_view_start(int64_t{LEVELPOSITION.Y} + VERTICAL_STEP, LEVEL.YLENGTH, VIEW_ROWS));
      break;
    default:
      return;
  }
  DRAWLEVEL();
}

void DRAWBACKGROUND(int16_t column, int16_t row) {
  const BACKGROUNDRECORD* entry = backdrop_entry();
  // Opening creates a missing file; a preview must not leave one behind.
  if (entry == nullptr) return;
  if (!platform::file_exists(entry->FILENAME)) {
    report_if_ambiguous(entry->FILENAME);
    return;
  }
  if (!platform::file_open(entry->FILENAME)) return;
  // Only the bands that start above the tile store are read; a partial last band draws the
  // bytes the file has and leaves the rest of the screen as it was.
  const int64_t bands_on_screen = row < platform::SCREEN_HEIGHT
                                      ? (platform::SCREEN_HEIGHT - row + TILE_ROWS - 1) / TILE_ROWS
                                      : 0;
  const size_t length =
      static_cast<size_t>(std::min<int64_t>(platform::file_length(), bands_on_screen * BAND_BYTES));
  std::vector<uint8_t> bytes(length);
  if (length > 0) platform::file_read_block(bytes.data(), length);
  platform::file_close();

  size_t next = 0;
  for (int band = 0; next < length; ++band) {
    for (int X = column; X < column + BAND_COLUMNS && next < length; ++X) {
      for (int Y = row + TILE_ROWS * band; Y < row + TILE_ROWS * (band + 1) && next < length; ++Y) {
        const bool on_screen = X >= 0 && X < LINE_BYTES && Y >= 0 && Y < platform::SCREEN_HEIGHT;
        for (int plane = 0; plane < 4 && next < length; ++plane) {
          const uint8_t byte = bytes[next++];
          if (!on_screen) continue;
          set_map_mask(static_cast<uint8_t>(1 << plane));
          platform::vga_write(static_cast<uint32_t>(LINE_BYTES * Y + X), byte);
        }
      }
    }
  }
  set_map_mask(0x0F);
}

} // namespace tavix
