// Sprite frames drawn as numbered figures, and the two files that hold them.
#include "sampledata/sprite_art.h"

#include <stdexcept>

#include "sampledata/colour_contrast.h"
#include "sampledata/file_output.h"
#include "sampledata/frame_sizes.h"
#include "sampledata/tiny_digits.h"

namespace sampledata {

namespace {

constexpr int SKIPPED_TABLE_BYTES = 534;

// None of these is white or black, so the eyes, drawn in those two, stand out on any body. The
// list repeats every 13 frames: frame 13 is light red again, like frame 0.
constexpr int8_t BODY_COLOURS[] = {LIGHT_RED, LIGHT_GREEN, YELLOW,  LIGHT_CYAN, LIGHT_MAGENTA,
                                   RED,       GREEN,       MAGENTA, CYAN,       LIGHT_BLUE,
                                   BROWN,     LIGHT_GREY,  BLUE};
constexpr int BODY_COLOUR_COUNT = sizeof(BODY_COLOURS) / sizeof(BODY_COLOURS[0]);

// The full-size ellipse goes down first and the smaller one covers all but a one-pixel rim; in the
// other order the edge colour would hide the body.
void draw_round_body(Picture& p, int8_t body, int8_t edge) {
  p.fill_ellipse(0, 0, p.width(), p.height(), edge);
  p.fill_ellipse(1, 1, p.width() - 2, p.height() - 2, body);
}

void draw_box_body(Picture& p, int8_t body, int8_t edge) {
  p.fill_rect(0, 0, p.width(), p.height(), edge);
  p.fill_rect(1, 1, p.width() - 2, p.height() - 2, body);
  // Clearing the four corners has to follow both fills, which would paint them again.
  for (int x : {0, p.width() - 1})
    for (int y : {0, p.height() - 1}) p.set(x, y, TRANSPARENT);
}

// The eyes fill rows 3 to 5. In a frame 24 pixels wide they start at columns 7 and 14, leaving 7
// columns free on either side.
void draw_eyes(Picture& p) {
  const int y = 3;
  for (int x : {p.width() / 2 - 5, p.width() / 2 + 2}) {
    p.fill_rect(x, y, 3, 3, WHITE);
    p.set(x + 1, y + 1, BLACK);
  }
}

} // namespace

// The frame number must be a valid index into frame_sizes(), as it is used directly.
Picture frame_picture(int frame) {
  const FrameSize size = frame_sizes()[static_cast<size_t>(frame)];
  Picture p(size.width * CELL, size.height * CELL, TRANSPARENT);
  const int8_t body = BODY_COLOURS[frame % BODY_COLOUR_COUNT];
  const int8_t ink = contrasting_colour(body);
  // Small frames are round things (fruit, gems, balls); bigger ones are creatures and
  // objects, which get eyes when there is room for them above the number.
  const bool small = size.width <= 2 && size.height <= 2;
  if (small)
    draw_round_body(p, body, ink);
  else
    draw_box_body(p, body, ink);
  const bool eyes = size.width >= 3 && size.height >= 3;
  if (eyes) draw_eyes(p);
  // With eyes the number's box starts at row 7, below them; otherwise at row 1, inside the
  // outline.
  const int top = eyes ? 7 : 1;
  draw_tiny_number_in_box(p, 1, top, p.width() - 2, p.height() - top - 1, frame, ink);
  return p;
}

// Each record takes 8 bytes, height before width, so frame 10 starts at 534 + 80 = 614.
Bytes frame_table_file() {
  Bytes out(SKIPPED_TABLE_BYTES, 0);
  for (const FrameSize& size : frame_sizes()) {
    append_le16(out, size.height);
    append_le16(out, size.width);
    out.insert(out.end(), 4, 0);
  }
  return out;
}

Bytes actors_file() {
  Bytes out;
  out.reserve(ACTORS_FILE_BYTES);
  for (int frame = 0; frame < FRAME_COUNT; ++frame) {
    // A gap goes in before its frame is appended, so it shifts that frame and every later one.
    if (frame == 210) out.insert(out.end(), GAP_BEFORE_FRAME_210, 0);
    if (frame == 359) out.insert(out.end(), GAP_BEFORE_FRAME_359, 0);
    append_masked_frame(frame_picture(frame), out);
  }
  if (out.size() != ACTORS_FILE_BYTES) throw std::logic_error("actors.mni has the wrong length");
  return out;
}

} // namespace sampledata
