// Pixel canvas and its encoding into planar cell images.
#include "sampledata/picture.h"

#include <cstdlib>

namespace sampledata {

namespace {

// Draws on a canvas of palette numbers and packs its 8 x 8 cells into bytes, one bit per pixel and
// plane. The shapes all end in set, which drops points outside the canvas, while at reports such
// points as TRANSPARENT. The encoders read through at, so a cell hanging over the edge is padded
// with transparent pixels. They append to the caller's buffer and leave the picture unchanged.
constexpr int PLANES = 4;

uint8_t plane_bits(const Picture& picture, int x, int y, int plane) {
  uint8_t bits = 0;
  for (int i = 0; i < CELL; ++i) {
    const int8_t colour = picture.at(x + i, y);
    // TRANSPARENT is -1, with every bit set, so without the first test it would mark all four
    // planes. BROWN, 6 or binary 0110, marks planes 1 and 2.
    if (colour != TRANSPARENT && (colour >> plane) & 1) bits |= static_cast<uint8_t>(0x80 >> i);
  }
  return bits;
}

uint8_t transparency_bits(const Picture& picture, int x, int y) {
  uint8_t bits = 0;
  for (int i = 0; i < CELL; ++i)
    if (picture.at(x + i, y) == TRANSPARENT) bits |= static_cast<uint8_t>(0x80 >> i);
  return bits;
}

} // namespace

Picture::Picture(int width, int height, int8_t background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), background) {}

int8_t Picture::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return TRANSPARENT;
  return pixels_[static_cast<size_t>(y * width_ + x)];
}

void Picture::set(int x, int y, int8_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y * width_ + x)] = colour;
}

void Picture::fill_rect(int x, int y, int w, int h, int8_t colour) {
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column) set(column, row, colour);
}

void Picture::outline_rect(int x, int y, int w, int h, int8_t colour) {
  fill_rect(x, y, w, 1, colour);
  fill_rect(x, y + h - 1, w, 1, colour);
  fill_rect(x, y, 1, h, colour);
  fill_rect(x + w - 1, y, 1, h, colour);
}

void Picture::fill_ellipse(int x, int y, int w, int h, int8_t colour) {
  // Pixel centres inside the ellipse inscribed in the rectangle, in integer arithmetic.
  const long rx2 = static_cast<long>(w) * w;
  const long ry2 = static_cast<long>(h) * h;
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column) {
      // Doubled distances from the centre stay whole: for w = 8 the columns give -7, -5 .. 7. In
      // an 8 x 8 ellipse the corner has 49 + 49 > 64 and stays out; column 0 of row 2 has 49 + 9
      // and is drawn.
      const long dx = 2L * column + 1 - w;
      const long dy = 2L * row + 1 - h;
      if (dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2) set(x + column, y + row, colour);
    }
}

void Picture::line(int x0, int y0, int x1, int y1, int8_t colour) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    set(x0, y0, colour);
    if (x0 == x1 && y0 == y1) return;
    // Both tests use this value, taken before error changes, so one pass can step in x and y
    // together. From (0,2) to (3,1) the points are (0,2), (1,2), (2,1), (3,1).
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void Picture::add_outline(int8_t colour) {
  // Neighbours are read from a copy, since fresh outline pixels would otherwise count as drawn and
  // the outline would spread.
  const Picture before = *this;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (before.at(x, y) != TRANSPARENT) continue;
      const bool touches = before.at(x - 1, y) != TRANSPARENT ||
                           before.at(x + 1, y) != TRANSPARENT ||
                           before.at(x, y - 1) != TRANSPARENT || before.at(x, y + 1) != TRANSPARENT;
      if (touches) set(x, y, colour);
    }
}

void append_solid_cell(const Picture& picture, int x, int y, Bytes& out) {
  for (int row = 0; row < CELL; ++row)
    for (int plane = 0; plane < PLANES; ++plane)
      out.push_back(plane_bits(picture, x, y + row, plane));
}

void append_masked_cell(const Picture& picture, int x, int y, Bytes& out) {
  for (int row = 0; row < CELL; ++row) {
    out.push_back(transparency_bits(picture, x, y + row));
    for (int plane = 0; plane < PLANES; ++plane)
      out.push_back(plane_bits(picture, x, y + row, plane));
  }
}

// A side that is no multiple of 8 adds a padded cell: 12 x 8 pixels give two cells, 80 bytes.
void append_masked_frame(const Picture& picture, Bytes& out) {
  for (int y = 0; y < picture.height(); y += CELL)
    for (int x = 0; x < picture.width(); x += CELL) append_masked_cell(picture, x, y, out);
}

} // namespace sampledata
