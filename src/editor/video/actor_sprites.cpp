#include "editor/video/actor_sprites.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "editor/video/screen_repair.h"
#include "editor/video/view_layout.h"
#include "model/globals.h"
#include "platform/screen.h"
#include "platform/vga.h"

namespace tavix {

namespace {

constexpr int ROW_BYTES = 5; // mask, then planes 0..3
constexpr int CELL_ROW_BYTES = CELL_PIXELS * LINE_BYTES;
constexpr int PICKER_CELLS = 4;
constexpr uint8_t BOX_COLOUR = 15;
// How far around the view (in cells) an anchor may lie and still be drawn; all strict.
constexpr int WINDOW_LEFT = -5, WINDOW_RIGHT = 85, WINDOW_TOP = -5, WINDOW_BOTTOM = 63;

bool sprite_byte_writable(int64_t offset) { return offset >= 0 && offset < SPRITE_WRITE_LIMIT; }

// Whether every row of screen cell (c, r) may be written.
bool cell_writable(int c, int r) {
  const int64_t base = int64_t{CELL_ROW_BYTES} * r + c;
  return sprite_byte_writable(base) &&
         sprite_byte_writable(base + int64_t{LINE_BYTES} * (CELL_PIXELS - 1));
}

// One 8 x 8 cell at screen cell (c, r): plane by plane, Read Map Select (masked) and Map Mask
// for the plane, then each row's byte read, combined and written, or written (opaque). The
// platform makes all four planes' bytes of a row at once, to the same end.
void draw_cell(const uint8_t* cell, int c, int r, bool upside_down, bool opaque) {
  const int64_t base = int64_t{CELL_ROW_BYTES} * r + c;
  // Row offsets grow with k, so the writable rows are one run first..last - 1; most cells
  // lie wholly on the screen.
  int first = 0, last = 8;
  if (!cell_writable(c, r)) {
    while (first < last && !sprite_byte_writable(base + int64_t{LINE_BYTES} * first)) ++first;
    while (last > first && !sprite_byte_writable(base + int64_t{LINE_BYTES} * (last - 1))) --last;
  }
  const uint32_t first_address = static_cast<uint32_t>(base + int64_t{LINE_BYTES} * first);
  const int rows = last - first;
  // With no row to draw the registers are still set as for any cell.
  const uint8_t* const row_bytes =
      rows > 0 ? cell + ROW_BYTES * (upside_down ? 7 - first : first) : cell;
  const int row_step = upside_down ? -ROW_BYTES : ROW_BYTES;
  if (opaque) {
    platform::vga_four_plane_writes(first_address, LINE_BYTES, rows, row_bytes + 1, row_step);
  } else {
    platform::vga_four_plane_masked_updates(first_address, LINE_BYTES, rows, row_bytes,
                                            row_bytes + 1, row_step);
  }
}

bool cell_clipped(FrameClip clip, int i, int j, int c, int r) {
  // Off the sides would wrap into the neighbouring pixel line, whatever the clip.
  if (c < 0 || c >= VIEW_COLUMNS) return true;
  switch (clip) {
    case FrameClip::VIEW:
      return r < FIRST_VIEW_ROW;
    case FrameClip::PICKER_CELL:
      return i >= PICKER_CELLS || j >= PICKER_CELLS;
    case FrameClip::NONE:
      return false;
  }
  return false;
}

// Whether every cell of a w x h frame at (c0, r0) passes the clip, has its data and is wholly
// writable. The clips and the write limit are bounds that the corner cells decide.
bool whole_frame_drawn(size_t data_bytes, int w, int h, int c0, int r0, FrameClip clip) {
  if (static_cast<size_t>(SPRITE_CELL_BYTES) * static_cast<size_t>(w) * static_cast<size_t>(h) >
      data_bytes)
    return false;
  if (cell_clipped(clip, 0, 0, c0, r0) || cell_clipped(clip, w - 1, h - 1, c0 + w - 1, r0 + h - 1))
    return false;
  return cell_writable(c0, r0) && cell_writable(c0 + w - 1, r0 + h - 1);
}

// A masked frame's pixel rows, top to bottom as it lands on the screen, in the form the platform's
// blocks of masked updates take: for each cell column the mask byte in all four planes' bytes
// (the AND word) and the four plane bytes (the OR word), rows VGA_BLOCK_ROW_GRAIN-rounded long.
// Made once per part a pass draws whole, it turns each drawn pixel row into a few wide updates.
struct FrameBlock {
  int rows = 0;
  int row_words = 0;
  size_t and_at = 0, or_at = 0; // in the pass's words
};

FrameBlock frame_block(const SpritePart& part, std::vector<uint32_t>& words) {
  FrameBlock block;
  block.rows = CELL_PIXELS * part.height;
  block.row_words = (part.width + platform::VGA_BLOCK_ROW_GRAIN - 1) /
                    platform::VGA_BLOCK_ROW_GRAIN * platform::VGA_BLOCK_ROW_GRAIN;
  const size_t length = static_cast<size_t>(block.rows) * static_cast<size_t>(block.row_words);
  block.and_at = words.size();
  block.or_at = block.and_at + length;
  words.resize(block.or_at + length, 0);
  uint32_t* const and_words = words.data() + block.and_at;
  uint32_t* const or_words = words.data() + block.or_at;
  // Cell by cell: its eight rows of a mask byte and four plane bytes go down one column.
  for (int j = 0; j < part.height; ++j) {
    const int source_cell_row = part.upside_down ? part.height - 1 - j : j;
    for (int i = 0; i < part.width; ++i) {
      const uint8_t* const cell =
          part.data +
          SPRITE_CELL_BYTES * (size_t(source_cell_row) * size_t(part.width) + size_t(i));
      const size_t top = size_t(CELL_PIXELS) * size_t(j) * size_t(block.row_words) + size_t(i);
      for (int y = 0; y < CELL_PIXELS; ++y) {
        const uint8_t* const row = cell + ROW_BYTES * (part.upside_down ? CELL_PIXELS - 1 - y : y);
        const size_t at = top + size_t(y) * size_t(block.row_words);
        and_words[at] = row[0] * 0x01010101u;
        std::memcpy(&or_words[at], row + 1, 4); // plane p's byte at byte p, as the memory holds it
      }
    }
  }
  return block;
}

// Where a part is drawn whole: the corners of whole_frame_drawn with FrameClip::VIEW as bounds
// on its top-left cell, worked out once per part. Its first cell then lies on the view's rows and
// its columns inside them, so the test left is the last row's last byte against the write limit.
struct WholeBounds {
  bool masked_with_data = false; // not opaque, every cell's data there
  int last_column = -1;          // c0 in 0..last_column
  int32_t first_below = 0;       // first byte (CELL_ROW_BYTES * r0 + c0) below this
};

WholeBounds whole_bounds(const SpritePart& part) {
  WholeBounds bounds;
  bounds.masked_with_data = !part.opaque && static_cast<size_t>(SPRITE_CELL_BYTES) *
                                                    static_cast<size_t>(part.width) *
                                                    static_cast<size_t>(part.height) <=
                                                part.data_bytes;
  bounds.last_column = VIEW_COLUMNS - part.width;
  bounds.first_below =
      SPRITE_WRITE_LIMIT - LINE_BYTES * (CELL_PIXELS * part.height - 1) - (part.width - 1);
  return bounds;
}

// The parts of the types a pass meets, kept for every type there is, with the block form of
// each masked part made when it is first drawn whole: a level's actors share a few dozen types,
// some levels a couple of hundred. A pass works each type's parts out afresh when it first
// meets it, and keeps a block made in an earlier pass only where the part has the same shape and
// its data the same bytes as the block was made from, so nothing the parts come from is trusted
// to stay the same between passes.
// Whole masked parts wait in a list and go to the platform together: the next part drawn
// otherwise, a box or the pass's end sends them first, so everything lands in its order.
class PassParts {
public:
  // Forgets which types the last pass met, keeping the blocks and the storage.
  void start() {
    std::fill(std::begin(met_), std::end(met_), false);
    waiting_.clear();
    if (words_.size() > WORDS_KEPT) { // many blocks made again: start the words afresh
      for (Kept& kept : kept_)
        for (Made& made : kept.made) made = Made{};
      words_.clear();
    }
  }

  int parts(int16_t type, const SpritePart*& parts) {
    if (type < 0 || type >= ACTOR_TYPES) { // no parts, as actor_parts says; worked out each time
      parts = other_.parts;
      return actor_parts(type, other_.parts);
    }
    Kept& kept = kept_[type];
    if (!met_[type]) meet(kept, type);
    parts = kept.parts;
    return kept.count;
  }

  // Part p of a type parts() has filled drawn at a top-left screen cell, clipped to the view.
  void draw(int16_t type, int p, int c0, int r0) {
    Kept& kept = kept_[type];
    const SpritePart& part = kept.parts[p];
    const WholeBounds& bounds = kept.bounds[p];
    const int32_t first = CELL_ROW_BYTES * r0 + c0;
    if (!(bounds.masked_with_data && static_cast<unsigned>(c0) <= unsigned(bounds.last_column) &&
          r0 >= FIRST_VIEW_ROW && first < bounds.first_below)) {
      flush();
      draw_sprite_part(part, c0, r0, FrameClip::VIEW);
      return;
    }
    Made& made = kept.made[p];
    if (made.block.rows == 0) make(made, part);
    // Wholly in the view, so its columns lie inside one pixel row: no two rows meet, and row
    // after row leaves the screen and the latches as the cells one after another do.
    waiting_.push_back(platform::VgaMaskedBlock{
        static_cast<uint32_t>(first), made.block.rows, part.width, made.block.row_words,
        words_.data() + made.block.and_at, words_.data() + made.block.or_at});
  }

  // Draws the waiting blocks.
  void flush() {
    if (waiting_.empty()) return;
    platform::vga_four_plane_masked_block_list(waiting_.data(), static_cast<int>(waiting_.size()),
                                               LINE_BYTES);
    waiting_.clear();
  }

private:
  // Beyond this many words, from blocks made again and again, the next pass starts afresh.
  static constexpr size_t WORDS_KEPT = size_t{1} << 20;

  // A part's block and what it was made from: rows 0 until made.
  struct Made {
    FrameBlock block;
    int width = 0, height = 0;
    bool upside_down = false;
    std::vector<uint8_t> from; // the part's cells as they were
  };

  struct Kept {
    int count = 0;
    SpritePart parts[MAX_ACTOR_PARTS];
    WholeBounds bounds[MAX_ACTOR_PARTS];
    Made made[MAX_ACTOR_PARTS];
  };

  static size_t cell_bytes(const SpritePart& part) {
    return static_cast<size_t>(SPRITE_CELL_BYTES) * static_cast<size_t>(part.width) *
           static_cast<size_t>(part.height);
  }

  void meet(Kept& kept, int16_t type) {
    kept.count = actor_parts(type, kept.parts);
    for (int p = 0; p < kept.count; ++p) {
      const SpritePart& part = kept.parts[p];
      kept.bounds[p] = whole_bounds(part);
      Made& made = kept.made[p];
      const bool same = made.block.rows > 0 && kept.bounds[p].masked_with_data &&
                        made.width == part.width && made.height == part.height &&
                        made.upside_down == part.upside_down &&
                        std::memcmp(made.from.data(), part.data, made.from.size()) == 0;
      if (!same) made.block.rows = 0;
    }
    for (int p = kept.count; p < MAX_ACTOR_PARTS; ++p) kept.made[p].block.rows = 0;
    met_[type] = true;
  }

  void make(Made& made, const SpritePart& part) {
    // The waiting blocks point into the words, which may move as they grow.
    const size_t length = size_t{2} * CELL_PIXELS * size_t(part.height) *
                          size_t(part.width + platform::VGA_BLOCK_ROW_GRAIN);
    if (words_.size() + length > words_.capacity()) flush();
    made.block = frame_block(part, words_);
    made.width = part.width;
    made.height = part.height;
    made.upside_down = part.upside_down;
    made.from.assign(part.data, part.data + cell_bytes(part));
  }

  bool met_[ACTOR_TYPES] = {};
  Kept kept_[ACTOR_TYPES]; // parts and bounds read only where met_ says
  Kept other_;
  std::vector<uint32_t> words_; // every block's words
  std::vector<platform::VgaMaskedBlock> waiting_;
};

} // namespace

void draw_frame(const uint8_t* data, size_t data_bytes, int w, int h, int c0, int r0,
                bool upside_down, bool opaque, FrameClip clip) {
  if (w <= 0 || h <= 0) return;
  // A masked frame whose every cell is drawn whole, the common case, goes as one grid of cells:
  // the platform draws it as it would the cells one after another.
  if (!opaque && whole_frame_drawn(data_bytes, w, h, c0, r0, clip)) {
    const ptrdiff_t cell_row_bytes = ptrdiff_t{SPRITE_CELL_BYTES} * w;
    const uint8_t* const row_bytes =
        data + (upside_down ? cell_row_bytes * (h - 1) + ROW_BYTES * 7 : 0);
    platform::vga_four_plane_masked_grid_updates(
        static_cast<uint32_t>(CELL_ROW_BYTES * r0 + c0), LINE_BYTES, CELL_PIXELS, w, h,
        CELL_ROW_BYTES, row_bytes, row_bytes + 1, upside_down ? -ROW_BYTES : ROW_BYTES,
        SPRITE_CELL_BYTES, upside_down ? -cell_row_bytes : cell_row_bytes);
    return;
  }
  for (int j = 0; j < h; ++j) {
    const int source_row = upside_down ? h - 1 - j : j;
    for (int i = 0; i < w; ++i) {
      const int c = c0 + i, r = r0 + j;
      if (cell_clipped(clip, i, j, c, r)) continue;
      const size_t cell_start =
          static_cast<size_t>(SPRITE_CELL_BYTES) * (static_cast<size_t>(source_row) * w + i);
      if (cell_start + SPRITE_CELL_BYTES > data_bytes) continue;
      draw_cell(data + cell_start, c, r, upside_down, opaque);
    }
  }
}

void draw_sprite_part(const SpritePart& part, int c0, int r0, FrameClip clip) {
  draw_frame(part.data, part.data_bytes, part.width, part.height, c0, r0, part.upside_down,
             part.opaque, clip);
}

void DRAWACTORS() {
  const int last = std::min<int>(LEVEL.NUMBERACTORS, static_cast<int>(ACTOR.size()) - 1);
  // Kept from pass to pass: its blocks, each checked against its part when a pass meets it.
  static PassParts pass;
  pass.start();
  for (int entry = 1; entry <= last; ++entry) {
    const ACTORRECORD& actor = ACTOR[entry];
    if (actor.ID < 0) continue;
    const int vx = actor.XPOSITION - LEVELPOSITION.X;
    const int64_t vy = int64_t{actor.YPOSITION} - LEVELPOSITION.Y;
    if (!(vx > WINDOW_LEFT && vx < WINDOW_RIGHT && vy > WINDOW_TOP && vy < WINDOW_BOTTOM)) continue;
    const SpritePart* parts = nullptr;
    const int part_count = pass.parts(actor.ID, parts);
    for (int p = 0; p < part_count; ++p)
      pass.draw(actor.ID, p, vx + parts[p].dx, static_cast<int>(vy) + parts[p].dy + FIRST_VIEW_ROW);
    if (EDITMODE == ACTORS) {
      pass.flush();
      DRAWACTORBOX(actor.XPOSITION, actor.YPOSITION);
    }
  }
  pass.flush();
  REPAIRGRAPHICS();
}

void DRAWACTORBOX(int16_t X, int16_t Y) {
  const int px = (X - LEVELPOSITION.X) * 8;
  const int py = static_cast<int>((Y - LEVELPOSITION.Y + FIRST_VIEW_ROW) * 8);
  platform::draw_rectangle(px, py, px + 8, py + 8, BOX_COLOUR);
}

} // namespace tavix
