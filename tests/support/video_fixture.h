#pragma once
// Known tiles and frames for the display tests: every tile and frame pixel has a colour that
// follows from its position, so the expected screen can be stated pixel by pixel.
#include <array>
#include <cstdint>
#include <vector>

#include "editor/video/screen_repair.h"
#include "graphics/tile_store.h"
#include "graphics/vga_access.h"
#include "model/globals.h"
#include "model/startup.h"
#include "platform/vga.h"
#include "support/editor_fixture.h"

namespace tavix::test_support {

// Colours of solid tile t and masked tile m at pixel (x, y) of the tile.
inline int solid_colour(int t, int x, int y) { return (t * 7 + t / 16 + x + 3 * y) % 16; }
inline int masked_colour(int m, int x, int y) { return (m * 5 + m / 16 + 2 * x + y + 1) % 16; }

// Four plane bytes of one pixel row of eight colours, leftmost pixel in the top bit.
inline std::array<uint8_t, 4> plane_bytes(const int (&colours)[8]) {
  std::array<uint8_t, 4> planes{};
  for (int p = 0; p < 4; ++p)
    for (int x = 0; x < 8; ++x)
      if ((colours[x] >> p) & 1) planes[p] |= static_cast<uint8_t>(0x80 >> x);
  return planes;
}

inline std::vector<uint8_t> solid_tile_file() {
  std::vector<uint8_t> bytes;
  for (int t = 0; t < 2000; ++t)
    for (int y = 0; y < 8; ++y) {
      int colours[8];
      for (int x = 0; x < 8; ++x) colours[x] = solid_colour(t, x, y);
      for (uint8_t b : plane_bytes(colours)) bytes.push_back(b);
    }
  return bytes;
}

inline std::vector<uint8_t> masked_tile_file() {
  std::vector<uint8_t> bytes;
  for (int m = 0; m < 1000; ++m)
    for (int y = 0; y < 8; ++y) {
      int colours[8];
      for (int x = 0; x < 8; ++x) colours[x] = masked_colour(m, x, y);
      bytes.push_back(0xFF); // a mask that would hide everything: the store must drop it
      for (uint8_t b : plane_bytes(colours)) bytes.push_back(b);
    }
  return bytes;
}

// Sprite cells: every pixel row of cell n (counted over the frame row by row) has one colour,
// frame_colour(base, n, row), on its left four pixels; the right four keep the screen (mask
// bits set). Opaque frames set every mask bit, so a mask that was used would show nothing.
inline int frame_colour(int base, int cell, int row) { return 1 + (base + cell * 8 + row) % 15; }
constexpr uint8_t LEFT_HALF_MASK = 0x0F;

inline std::vector<uint8_t> frame_data(int base, int w, int h, uint8_t mask = LEFT_HALF_MASK) {
  std::vector<uint8_t> bytes;
  for (int cell = 0; cell < w * h; ++cell)
    for (int row = 0; row < 8; ++row) {
      const int c = frame_colour(base, cell, row);
      int colours[8];
      for (int x = 0; x < 8; ++x) colours[x] = x < 4 || mask != LEFT_HALF_MASK ? c : 0;
      bytes.push_back(mask);
      for (uint8_t b : plane_bytes(colours)) bytes.push_back(b);
    }
  return bytes;
}

// The latches, as a latched write of all planes stores them. It writes the window's last byte,
// so a test comparing the memory leaves that byte out.
inline uint32_t vga_latches() {
  set_map_mask(0x0F);
  set_write_mode(1);
  platform::vga_write(platform::VGA_WINDOW_BYTES - 1, 0);
  set_write_mode(0);
  return platform::vga_planes_at(platform::VGA_WINDOW_BYTES - 1);
}

class VideoTest : public EditorTest {
protected:
  static constexpr int PLAIN_TILE = 37; // the tile the test level is filled with
  static constexpr uint16_t PLAIN_VALUE = 8 * PLAIN_TILE;

  void SetUp() override {
    EditorTest::SetUp();
    initialise_globals();
    write_file("tiles.mni", solid_tile_file());
    write_file("masktile.mni", masked_tile_file());
    LOADGRAPHICSTOVRAM();
    LOADREPAIRGRAPHICS();
    ACTORDATA.assign(ACTOR_DATA_BYTES, 0);
    set_level(512);
  }

  static void set_level(int width) {
    LEVEL.XLENGTH = static_cast<uint16_t>(width);
    LEVEL.YLENGTH = static_cast<uint16_t>((32767 + width / 2) / width);
    LEVELDATA.fill(PLAIN_VALUE);
    LEVEL.NUMBERACTORS = 0;
    ACTOR.assign(1, ACTORRECORD{}); // element 0 is never used
  }

  // Frames are stored back to back from the start of ACTORDATA in the order they are added.
  void add_frame(int frame, int w, int h, int base, uint8_t mask = LEFT_HALF_MASK) {
    const std::vector<uint8_t> data = frame_data(base, w, h, mask);
    ACTORINFO[frame] = ACTORINFORECORD{static_cast<int16_t>(w), static_cast<int16_t>(h),
                                       static_cast<int32_t>(next_frame_byte_)};
    std::copy(data.begin(), data.end(), ACTORDATA.begin() + next_frame_byte_);
    next_frame_byte_ += data.size();
  }

  static void add_actor(int16_t type, int16_t x, int16_t y) {
    ACTOR.push_back(ACTORRECORD{type, x, y});
    LEVEL.NUMBERACTORS = static_cast<int16_t>(ACTOR.size() - 1);
  }

  // What the view shows at a screen pixel before sprites: the level's plain tile below the
  // text line, black on it.
  static int view_colour(int x, int y) {
    return y < 16 ? 0 : solid_colour(PLAIN_TILE, x % 8, y % 8);
  }

  // How a frame cell is expected on the screen: upright over the view (its mask shows the
  // view through the right half), turned over, or opaque as a marker cell is.
  enum class CellLook { UPRIGHT, UPSIDE_DOWN, OPAQUE };

  // Number of pixels of screen cell (c, r) that differ from frame cell `cell` (of a frame
  // painted with `base`) drawn over the plain view as `look` says. Zero when the cell shows
  // exactly that.
  static int cell_mismatches(int c, int r, int base, int cell, CellLook look = CellLook::UPRIGHT) {
    return wrong_cell_pixels(c, r, [&](int px, int py) {
      const int k = py - 8 * r, x = px - 8 * c;
      const int sprite = frame_colour(base, cell, look == CellLook::UPSIDE_DOWN ? 7 - k : k);
      return look == CellLook::OPAQUE || x < 4 ? sprite : view_colour(px, py);
    });
  }

  // Pixels of screen cell (c, r) that differ from the plain view.
  static int untouched_mismatches(int c, int r) { return wrong_cell_pixels(c, r, view_colour); }

  // Pixels of the screen's rectangle, both corners included, that differ from expected(x, y).
  template <typename Expected>
  static int wrong_pixels(int left, int top, int right, int bottom, Expected expected) {
    int wrong = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x)
        if (pixel(x, y) != expected(x, y)) ++wrong;
    return wrong;
  }
  // The same for screen cell (c, r): the 8 x 8 pixels from (8c, 8r).
  template <typename Expected> static int wrong_cell_pixels(int c, int r, Expected expected) {
    return wrong_pixels(8 * c, 8 * r, 8 * c + 7, 8 * r + 7, expected);
  }

  // Every cell of a w x h frame drawn with its top-left at screen cell (c0, r0), where the
  // screen cell is in the view; cells outside it are not checked here.
  static void expect_frame(int c0, int r0, int w, int h, int base,
                           CellLook look = CellLook::UPRIGHT) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const int c = c0 + i, r = r0 + j;
        if (c < 0 || c > 79 || r < 2 || r > 59) continue;
        const int cell = (look == CellLook::UPSIDE_DOWN ? h - 1 - j : j) * w + i;
        EXPECT_EQ(cell_mismatches(c, r, base, cell, look), 0)
            << "frame cell " << i << "," << j << " at screen cell " << c << "," << r;
      }
  }

private:
  size_t next_frame_byte_ = 0;
};

} // namespace tavix::test_support
