#pragma once
// Known tiles and frames for the display tests: every tile and frame pixel has a colour that
// follows from its position, so the expected screen can be stated pixel by pixel.
#include <array>
#include <cstdint>
#include <vector>

#include "app/globals.h"
#include "app/startup.h"
#include "support/editor_fixture.h"
#include "video/screen_repair.h"
#include "video/tile_store.h"

namespace tavix::testing {

// Colours of solid tile t and masked tile m at pixel (x, y) of the tile.
inline int SOLIDCOLOUR(int t, int x, int y) { return (t * 7 + t / 16 + x + 3 * y) % 16; }
inline int MASKEDCOLOUR(int m, int x, int y) { return (m * 5 + m / 16 + 2 * x + y + 1) % 16; }

// Four plane bytes of one pixel row of eight colours, leftmost pixel in the top bit.
inline std::array<uint8_t, 4> PLANEBYTES(const int (&colours)[8]) {
  std::array<uint8_t, 4> planes{};
  for (int p = 0; p < 4; ++p)
    for (int x = 0; x < 8; ++x)
      if ((colours[x] >> p) & 1) planes[p] |= static_cast<uint8_t>(0x80 >> x);
  return planes;
}

inline std::vector<uint8_t> SOLIDTILEFILE() {
  std::vector<uint8_t> bytes;
  for (int t = 0; t < 2000; ++t)
    for (int y = 0; y < 8; ++y) {
      int colours[8];
      for (int x = 0; x < 8; ++x) colours[x] = SOLIDCOLOUR(t, x, y);
      for (uint8_t b : PLANEBYTES(colours)) bytes.push_back(b);
    }
  return bytes;
}

inline std::vector<uint8_t> MASKEDTILEFILE() {
  std::vector<uint8_t> bytes;
  for (int m = 0; m < 1000; ++m)
    for (int y = 0; y < 8; ++y) {
      int colours[8];
      for (int x = 0; x < 8; ++x) colours[x] = MASKEDCOLOUR(m, x, y);
      bytes.push_back(0xFF); // a mask that would hide everything: the store must drop it
      for (uint8_t b : PLANEBYTES(colours)) bytes.push_back(b);
    }
  return bytes;
}

// Sprite cells: every pixel row of cell n (counted over the frame row by row) has one colour,
// FRAMECOLOUR(base, n, row), on its left four pixels; the right four keep the screen (mask
// bits set). Opaque frames set every mask bit, so a mask that was used would show nothing.
inline int FRAMECOLOUR(int base, int cell, int row) { return 1 + (base + cell * 8 + row) % 15; }
constexpr uint8_t LEFTHALFMASK = 0x0F;

inline std::vector<uint8_t> FRAMEDATA(int base, int w, int h, uint8_t mask = LEFTHALFMASK) {
  std::vector<uint8_t> bytes;
  for (int cell = 0; cell < w * h; ++cell)
    for (int row = 0; row < 8; ++row) {
      const int c = FRAMECOLOUR(base, cell, row);
      int colours[8];
      for (int x = 0; x < 8; ++x) colours[x] = x < 4 || mask != LEFTHALFMASK ? c : 0;
      bytes.push_back(mask);
      for (uint8_t b : PLANEBYTES(colours)) bytes.push_back(b);
    }
  return bytes;
}

class VideoTest : public EditorTest {
protected:
  static constexpr int PLAINTILE = 37; // the tile the test level is filled with
  static constexpr uint16_t PLAINVALUE = 8 * PLAINTILE;

  void SetUp() override {
    EditorTest::SetUp();
    INITIALISEGLOBALS();
    write_file("tiles.mni", SOLIDTILEFILE());
    write_file("masktile.mni", MASKEDTILEFILE());
    LOADGRAPHICSTOVRAM();
    LOADREPAIRGRAPHICS();
    ACTORDATA.assign(ACTORDATABYTES, 0);
    SETLEVEL(512);
  }

  static void SETLEVEL(int width) {
    LEVEL.XLENGTH = static_cast<uint16_t>(width);
    LEVEL.YLENGTH = static_cast<uint16_t>((32767 + width / 2) / width);
    LEVELDATA.fill(PLAINVALUE);
    LEVEL.NUMBERACTORS = 0;
    ACTOR.assign(1, ACTORRECORD{}); // element 0 is never used
  }

  // Frames are stored back to back from the start of ACTORDATA in the order they are added.
  void ADDFRAME(int frame, int w, int h, int base, uint8_t mask = LEFTHALFMASK) {
    const std::vector<uint8_t> data = FRAMEDATA(base, w, h, mask);
    ACTORINFO[frame] = ACTORINFORECORD{static_cast<int16_t>(w), static_cast<int16_t>(h),
                                       static_cast<int32_t>(next_frame_byte_)};
    std::copy(data.begin(), data.end(), ACTORDATA.begin() + next_frame_byte_);
    next_frame_byte_ += data.size();
  }

  static void ADDACTOR(int16_t type, int16_t x, int16_t y) {
    ACTOR.push_back(ACTORRECORD{type, x, y});
    LEVEL.NUMBERACTORS = static_cast<int16_t>(ACTOR.size() - 1);
  }

  // What the view shows at a screen pixel before sprites: the level's plain tile below the
  // text line, black on it.
  static int VIEWCOLOUR(int x, int y) { return y < 16 ? 0 : SOLIDCOLOUR(PLAINTILE, x % 8, y % 8); }

  // Number of pixels of screen cell (C, R) that differ from frame cell `cell` (of a frame
  // painted with `base`) drawn over the plain view, pixel row k showing the frame row
  // rowof(k). Zero when the cell shows exactly that.
  static int CELLMISMATCHES(int C, int R, int base, int cell, bool upsidedown = false,
                            bool opaque = false) {
    int wrong = 0;
    for (int k = 0; k < 8; ++k)
      for (int x = 0; x < 8; ++x) {
        const int px = 8 * C + x, py = 8 * R + k;
        const int sprite = FRAMECOLOUR(base, cell, upsidedown ? 7 - k : k);
        const int expected = opaque || x < 4 ? sprite : VIEWCOLOUR(px, py);
        if (pixel(px, py) != expected) ++wrong;
      }
    return wrong;
  }

  // Pixels of screen cell (C, R) that differ from the plain view.
  static int UNTOUCHEDMISMATCHES(int C, int R) {
    int wrong = 0;
    for (int k = 0; k < 8; ++k)
      for (int x = 0; x < 8; ++x)
        if (pixel(8 * C + x, 8 * R + k) != VIEWCOLOUR(8 * C + x, 8 * R + k)) ++wrong;
    return wrong;
  }

  // Every cell of a W x H frame drawn with its top-left at screen cell (C0, R0), where the
  // screen cell is in the view; cells outside it are not checked here.
  static void EXPECTFRAME(int C0, int R0, int w, int h, int base, bool upsidedown = false) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const int C = C0 + i, R = R0 + j;
        if (C < 0 || C > 79 || R < 2 || R > 59) continue;
        const int cell = (upsidedown ? h - 1 - j : j) * w + i;
        EXPECT_EQ(CELLMISMATCHES(C, R, base, cell, upsidedown), 0)
            << "frame cell " << i << "," << j << " at screen cell " << C << "," << R;
      }
  }

private:
  size_t next_frame_byte_ = 0;
};

} // namespace tavix::testing
