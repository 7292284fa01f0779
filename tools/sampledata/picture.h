#pragma once
// A pixel canvas in palette colours, with the few drawing primitives the art needs, and
// its encoding into the game's 8 x 8 cell images.
#include <cstdint>
#include <vector>

#include "sampledata/palette.h"

namespace sampledata {

using Bytes = std::vector<uint8_t>;

// The side of a cell in pixels: tiles, sprite frames, backdrops and font cells are made of them.
constexpr int CELL = 8;

class Picture {
public:
  Picture(int width, int height, int8_t background);

  int width() const { return width_; }
  int height() const { return height_; }
  int8_t at(int x, int y) const;
  // Points outside the picture are ignored, so shapes may overhang the edges.
  void set(int x, int y, int8_t colour);

  void fill_rect(int x, int y, int w, int h, int8_t colour);
  void outline_rect(int x, int y, int w, int h, int8_t colour);
  void fill_ellipse(int x, int y, int w, int h, int8_t colour);
  void line(int x0, int y0, int x1, int y1, int8_t colour);
  // Turns every transparent pixel next to a drawn one (left, right, above, below) into
  // colour, so a figure stands out on any ground.
  void add_outline(int8_t colour);

private:
  int width_;
  int height_;
  std::vector<int8_t> pixels_;
};

// The 32-byte solid image of the cell whose top-left pixel is (x, y): per pixel row the
// bits of planes 0..3, leftmost pixel in the most significant bit. Transparent counts as 0.
void append_solid_cell(const Picture& picture, int x, int y, Bytes& out);

// The 40-byte masked image of that cell: per pixel row a mask byte (bit 1 = keep the
// screen, for transparent pixels) and the four plane bytes.
void append_masked_cell(const Picture& picture, int x, int y, Bytes& out);

// The whole picture as masked cells, cell row by cell row, left to right in a row.
void append_masked_frame(const Picture& picture, Bytes& out);

} // namespace sampledata
