// A run of accesses leaves the planes, the latches and the screen generation exactly as the
// same accesses made one at a time, whatever the registers and wherever the run lies; runs over
// several blocks or all four planes leave the registers as their register writes do, too.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/vga.h"
#include "support/editor_fixture.h"
#include "support/processor_paths.h"
#include "vga_registers.h"

namespace {

using namespace platform;
using tavix::test_support::on_every_processor_path;
using tavix::test_support::set_graphics;
using tavix::test_support::set_map_mask;

// The access pattern a case repeats: a read that loads the latches and a write that stores them, a
// write of a source byte, or a read, AND, OR and write back.
enum class Run { LATCHED_COPIES, WRITES, MASKED_UPDATES };

// One run: access k goes to first + k * step and takes its source bytes at k * byte_step. Latched
// copies take no source bytes; they read from source + k instead.
struct RunCase {
  const char* name;
  Run run;
  // Called after the mode is set and the memory filled, so it names just the registers that differ
  // from the mode's.
  std::function<void()> registers;
  uint32_t first, step;
  int count;
  ptrdiff_t byte_step;
  uint32_t source = 0; // latched copies only
};

// What both ways of making the accesses must agree on. The generation is compared as moved or not,
// not by its value, so a run need not count as many steps as single writes do.
struct Outcome {
  std::vector<uint32_t> planes;
  uint32_t latches;
  bool generation_moved;
};

// Bytes the sources take, k-th at k * byte_step from the pointer handed over.
struct Sources {
  std::vector<uint8_t> and_bytes, or_bytes;
  // With a negative step the pointer starts at the last entry and walks back to the front: 8
  // entries at step -5 start at 7 * 5 = 35 and end at 0.
  const uint8_t* at(const std::vector<uint8_t>& bytes, const RunCase& c) const {
    return bytes.data() + (c.byte_step < 0 ? (c.count - 1) * -c.byte_step : 0);
  }
};

Sources make_sources(const RunCase& c) {
  // The last entry lies at (count - 1) * |byte_step|, so this is enough for either direction; the
  // 1 keeps the vectors from being empty when count is 0.
  const size_t length = static_cast<size_t>(c.count) *
                            static_cast<size_t>(c.byte_step < 0 ? -c.byte_step : c.byte_step) +
                        1;
  Sources sources{std::vector<uint8_t>(length), std::vector<uint8_t>(length)};
  for (size_t i = 0; i < length; ++i) {
    // The bytes depend on the index alone, so both ways of making the accesses get the same
    // sources. AND and OR bits may overlap here.
    sources.and_bytes[i] = static_cast<uint8_t>(0x0F ^ (i * 37));
    sources.or_bytes[i] = static_cast<uint8_t>(i * 91 + 3);
  }
  return sources;
}

// Every word different, so a misplaced or missing access shows.
void prepare(const RunCase& c) {
  // The mode's registers come first, so nothing a previous case or observe() set carries over; the
  // case then changes its own on top.
  vga_set_mode_12h();
  // The multiplier is odd, so different offsets give different products modulo 2^32.
  for (uint32_t offset = 0; offset < VGA_WINDOW_BYTES; ++offset)
    vga_planes_poke(offset, offset * 2654435761u);
  c.registers();
  // Comes after the case's registers and the fill, so the latches hold the word of offset 12345. A
  // run that makes no read, such as plain writes or an empty run, must leave that word in them.
  vga_read(12345); // latches that no run starts with
  vga_screen_generation();
}

// Collects the results, and disturbs registers and memory in doing so: callers that want the
// registers must read them first.
Outcome observe(uint64_t generation_before) {
  Outcome outcome;
  // Read before the latch probe below, whose write must not take part in the comparison.
  outcome.generation_moved = vga_screen_generation() != generation_before;
  for (uint32_t offset = 0; offset < VGA_WINDOW_BYTES; ++offset)
    outcome.planes.push_back(vga_planes_at(offset));
  // The latches as a latched write with all planes stores them.
  set_graphics(GRAPHICS_MODE, 1);
  // Without all four planes enabled, the probe would leave some planes' old bytes in place of
  // their latches.
  set_map_mask(0x0F);
  // Write mode 1 ignores the CPU byte, so the 0 has no effect. The window's last word is
  // overwritten, but it is already in outcome.planes.
  vga_write(VGA_WINDOW_BYTES - 1, 0);
  outcome.latches = vga_planes_at(VGA_WINDOW_BYTES - 1);
  return outcome;
}

// The reference: the plain loop of single reads and writes whose effects the run must reproduce.
// It prepares everything afresh, so it doesn't matter which of the two ways goes first.
Outcome one_at_a_time(const RunCase& c) {
  prepare(c);
  const uint64_t before = vga_screen_generation();
  const Sources sources = make_sources(c);
  const uint8_t* and_bytes = sources.at(sources.and_bytes, c);
  const uint8_t* or_bytes = sources.at(sources.or_bytes, c);
  for (int k = 0; k < c.count; ++k) {
    // May pass the end of the window: 65400 + 2 * 80 = 65560. No wrapping is done here, so the run
    // must treat such an address just as a single access does.
    const uint32_t address = c.first + static_cast<uint32_t>(k) * c.step;
    switch (c.run) {
      case Run::LATCHED_COPIES:
        // Each read comes right before its own write, so a copy may read what it has just written.
        // From 1000 to 1001 at step 1, the second read sees the first write, and the word at 1000
        // spreads over all 16 targets.
        vga_read(c.source + static_cast<uint32_t>(k));
        vga_write(address, 0);
        break;
      case Run::WRITES:
        // No read goes before the write, so under a bit mask the bits outside it come from the
        // latches that prepare() loaded, the same for each address.
        vga_write(address, or_bytes[k * c.byte_step]);
        break;
      case Run::MASKED_UPDATES: {
        // The read does two things: it gives the byte to mask, by the read map or the colour
        // compare, and it loads the latches that a bit mask then draws on. The last one also
        // decides the latches left at the end.
        const uint8_t screen = vga_read(address);
        vga_write(address, static_cast<uint8_t>((screen & and_bytes[k * c.byte_step]) |
                                                or_bytes[k * c.byte_step]));
        break;
      }
    }
  }
  return observe(before);
}

// The same preparation and sources as one_at_a_time(), with a single call in place of the loop, so
// a difference in the outcome comes from that call.
Outcome as_a_run(const RunCase& c) {
  prepare(c);
  const uint64_t before = vga_screen_generation();
  const Sources sources = make_sources(c);
  const uint8_t* and_bytes = sources.at(sources.and_bytes, c);
  const uint8_t* or_bytes = sources.at(sources.or_bytes, c);
  switch (c.run) {
    case Run::LATCHED_COPIES:
      vga_latched_copies(c.source, c.first, c.step, c.count);
      break;
    case Run::WRITES:
      vga_writes(c.first, c.step, c.count, or_bytes, c.byte_step);
      break;
    case Run::MASKED_UPDATES:
      vga_masked_updates(c.first, c.step, c.count, and_bytes, or_bytes, c.byte_step);
      break;
  }
  return observe(before);
}

void latched_all_planes() {
  // In write mode 1 a write stores the four latches, so one read and one write move all the planes
  // of eight pixels.
  set_graphics(GRAPHICS_MODE, 1);
  set_map_mask(0x0F);
}
void latched_two_planes() {
  set_graphics(GRAPHICS_MODE, 1);
  // Planes 1 and 3 must keep their old bytes, although the latches hold data for them.
  set_map_mask(0x05);
}
void plane_2_reading_plane_1() {
  // The plane read is not the plane written: plane 1's bytes are masked and land in plane 2. A run
  // that assumed the two were one plane would give other bytes.
  set_map_mask(0x04);
  set_graphics(GRAPHICS_READ_MAP_SELECT, 1);
}
void plane_3_through_bit_mask() {
  set_map_mask(0x08);
  set_graphics(GRAPHICS_READ_MAP_SELECT, 3);
  // Only bits 2 to 5 come from the written byte; the rest come from the latches.
  set_graphics(GRAPHICS_BIT_MASK, 0x3C);
}
void plane_0_colour_compare() {
  set_map_mask(0x01);
  // In read mode 1 a read gives a set bit for each pixel whose colour is 5, not a plane's byte, so
  // a run can't take its input straight from plane memory.
  set_graphics(GRAPHICS_COLOUR_COMPARE, 0x05);
  set_graphics(GRAPHICS_MODE, 0x08);
}
void all_planes_plain() { set_map_mask(0x0F); }

class VgaRunsTest : public tavix::test_support::EditorTest {};

TEST_F(VgaRunsTest, RunsMatchTheSameAccessesOneAtATime) {
  // Several cases sit across a limit. Plane writes from 38000 at step 80 make five visible writes,
  // up to 38320, and then three from 38400 on, past the screen. The copy from 65532 reads four
  // bytes inside the window and four past it. The copy to 40000 stays off the screen, so the
  // generation must not move.
  const RunCase cases[] = {
      {"tile copy into the screen", Run::LATCHED_COPIES, latched_all_planes, 400, 80, 8, 1, 41536},
      {"latched copy to two planes", Run::LATCHED_COPIES, latched_two_planes, 400, 80, 8, 1, 41536},
      {"latched copy reading what it wrote", Run::LATCHED_COPIES, latched_all_planes, 1001, 1, 16,
       1, 1000},
      {"latched copy past the window", Run::LATCHED_COPIES, latched_all_planes, 65500, 10, 8, 1,
       300},
      {"latched copy from past the window", Run::LATCHED_COPIES, latched_all_planes, 300, 80, 8, 1,
       65532},
      {"latched copy off the screen", Run::LATCHED_COPIES, latched_all_planes, 40000, 80, 8, 1,
       41536},
      {"plane writes", Run::WRITES, plane_2_reading_plane_1, 38000, 80, 8, 5, 0},
      {"plane writes walking back", Run::WRITES, plane_2_reading_plane_1, 160, 80, 8, -5, 0},
      {"plane writes through a bit mask", Run::WRITES, plane_3_through_bit_mask, 160, 80, 8, 5, 0},
      {"plane writes to all planes", Run::WRITES, all_planes_plain, 160, 1, 8, 4, 0},
      {"plane writes past the window", Run::WRITES, plane_2_reading_plane_1, 65400, 80, 4, 5, 0},
      {"plane writes to the store only", Run::WRITES, plane_2_reading_plane_1, 41536, 1, 1280, 4,
       0},
      {"masked updates", Run::MASKED_UPDATES, plane_2_reading_plane_1, 2000, 80, 8, 5, 0},
      {"masked updates walking back", Run::MASKED_UPDATES, plane_2_reading_plane_1, 2000, 80, 8, -5,
       0},
      {"masked updates of one address", Run::MASKED_UPDATES, plane_2_reading_plane_1, 2000, 0, 4, 5,
       0},
      {"one masked update", Run::MASKED_UPDATES, plane_2_reading_plane_1, 2000, 0, 1, 5, 0},
      {"masked updates through a bit mask", Run::MASKED_UPDATES, plane_3_through_bit_mask, 2000, 80,
       8, 5, 0},
      {"masked updates reading colour compare", Run::MASKED_UPDATES, plane_0_colour_compare, 2000,
       80, 8, 5, 0},
      {"masked updates past the window", Run::MASKED_UPDATES, plane_2_reading_plane_1, 65300, 80, 8,
       5, 0},
      {"empty masked run", Run::MASKED_UPDATES, plane_2_reading_plane_1, 2000, 80, 0, 5, 0},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome expected = one_at_a_time(c);
    const Outcome got = as_a_run(c);
    EXPECT_EQ(got.latches, expected.latches);
    EXPECT_EQ(got.generation_moved, expected.generation_moved);
    // Compared as a single truth value, so a mismatch gives a short message instead of printing
    // the words of both vectors.
    EXPECT_TRUE(got.planes == expected.planes) << "the planes differ";
  }
}

// Runs that stand for several of the runs above, with the register writes between them.
enum class Combined { BLOCK_COPIES, FOUR_PLANE_WRITES, FOUR_PLANE_MASKED_UPDATES };

// One combined run. In block copies, block b starts at first + b and its rows lie step apart; in
// the four-plane runs, address k is first + k * step and its row of bytes lies at k * byte_step.
struct CombinedCase {
  const char* name;
  Combined run;
  std::function<void()> registers;
  uint32_t first, step;
  int count;               // blocks for block copies, addresses otherwise
  ptrdiff_t byte_step = 5; // four-plane runs: the sprite cell's rows (a mask, then the planes)
  std::vector<int32_t> sources = {}; // block copies: each block's first source, negative for none
  int rows = 8;                      // block copies: each block's rows
};

// Adds the registers to the memory outcome, because these runs also stand for the register writes
// between their accesses.
struct CombinedOutcome {
  Outcome memory;
  std::vector<int> registers;
};

// Every register a run may write, the index registers among them.
std::vector<int> register_state() {
  // The index registers matter to the code that follows: a data write goes to the last index
  // written, so a run that left another index would send it to the wrong register.
  return {vga_map_mask(), vga_read_map_select(), vga_write_mode(),
          vga_bit_mask(), sequencer().index,     graphics_controller().index};
}

// Rows of a mask byte and four plane bytes, the pointers as the run takes them.
struct CellRows {
  std::vector<uint8_t> bytes;
  // Points into bytes. Moving the struct keeps it valid, since a moved vector keeps its buffer; in
  // a copy it would still point into the original's.
  const uint8_t* first_row = nullptr;
};

CellRows make_rows(const CombinedCase& c) {
  const size_t step = static_cast<size_t>(c.byte_step < 0 ? -c.byte_step : c.byte_step);
  // The 4 extra bytes are for rows closer together than their own length. With 1280 rows at step
  // 4, the last row starts at 5116 and its fourth plane byte is at 5120, just past 1280 * 4 bytes.
  CellRows rows{std::vector<uint8_t>(static_cast<size_t>(c.count) * step + 4)};
  for (size_t i = 0; i < rows.bytes.size(); ++i)
    rows.bytes[i] = static_cast<uint8_t>((i * 73 + 0x35) ^ (i >> 2));
  // Upside down, the run starts at the last row, for 8 rows of 5 bytes at offset 35, and walks
  // back to offset 0.
  rows.first_row =
      rows.bytes.data() + (c.byte_step < 0 ? static_cast<size_t>(c.count - 1) * step : 0);
  return rows;
}

void expect_same(const CombinedOutcome& got, const CombinedOutcome& expected) {
  EXPECT_EQ(got.memory.latches, expected.memory.latches);
  EXPECT_EQ(got.memory.generation_moved, expected.memory.generation_moved);
  EXPECT_TRUE(got.memory.planes == expected.memory.planes) << "the planes differ";
  EXPECT_EQ(got.registers, expected.registers);
}

CombinedOutcome observe_combined(uint64_t generation_before) {
  // Must come before observe(), which sets the graphics mode and the map mask to read the latches.
  std::vector<int> registers = register_state();
  return {observe(generation_before), registers};
}

void prepare_combined(const CombinedCase& c) {
  // prepare() uses just the registers of its case, so the run kind and the zeros are fillers.
  prepare({c.name, Run::WRITES, c.registers, 0, 0, 0, 0});
}

// The reference for the combined runs: each register write and each access in order, the blocks
// one after another or the planes from 0 to 3.
CombinedOutcome combined_one_at_a_time(const CombinedCase& c) {
  prepare_combined(c);
  const uint64_t before = vga_screen_generation();
  const CellRows rows = make_rows(c);
  switch (c.run) {
    case Combined::BLOCK_COPIES:
      for (int b = 0; b < c.count; ++b) {
        // A negative source names no tile: neither read nor write, so the target keeps its bytes
        // and the latches stay. When no block has a tile, the latches are still those from
        // prepare().
        if (c.sources[b] < 0) continue;
        for (int k = 0; k < c.rows; ++k) {
          // A block is finished before the next one starts, so a later block may read an earlier
          // one's rows. With first 0 and step 80, block 0 writes its last row at 7 * 80 = 560, and
          // the case whose last source is 560 must copy that new word, not the old one.
          vga_read(static_cast<uint32_t>(c.sources[b] + k));
          vga_write(c.first + static_cast<uint32_t>(b) + static_cast<uint32_t>(k) * c.step, 0);
        }
      }
      break;
    case Combined::FOUR_PLANE_WRITES:
    case Combined::FOUR_PLANE_MASKED_UPDATES:
      for (uint8_t plane = 0; plane < 4; ++plane) {
        const bool masked = c.run == Combined::FOUR_PLANE_MASKED_UPDATES;
        // Plain writes leave the read map alone, so a run of them must also leave it as it was
        // found.
        if (masked) set_graphics(GRAPHICS_READ_MAP_SELECT, plane);
        // Stands outside the row loop, so the registers are written even when count is 0: an empty
        // run still ends with plane 3 enabled.
        set_map_mask(static_cast<uint8_t>(1 << plane));
        for (int k = 0; k < c.count; ++k) {
          // A step of 0 repeats one address, and each masked update then works on the result of
          // the one before.
          const uint32_t address = c.first + static_cast<uint32_t>(k) * c.step;
          const uint8_t* row = rows.first_row + k * c.byte_step;
          // row[0] is the mask the four planes share: its set bits keep the screen, and the
          // plane's own byte is then ORed in.
          const uint8_t value =
              masked ? static_cast<uint8_t>((vga_read(address) & row[0]) | row[1 + plane])
                     : row[1 + plane];
          vga_write(address, value);
        }
      }
      break;
  }
  return observe_combined(before);
}

CombinedOutcome combined_as_a_run(const CombinedCase& c) {
  prepare_combined(c);
  const uint64_t before = vga_screen_generation();
  const CellRows rows = make_rows(c);
  switch (c.run) {
    case Combined::BLOCK_COPIES: {
      // The sources in the middle of a longer row of other tiles, as a view row passes part
      // of its map's row: only the run's own are read.
      std::vector<int32_t> row;
      // The neighbours on both sides name real addresses rather than -1, so a run that strayed
      // outside its own sources would copy something instead of skipping it.
      for (int32_t other = 0; other < 16; ++other) row.push_back(57000 + 8 * other);
      row.insert(row.end(), c.sources.begin(), c.sources.end());
      for (int32_t other = 0; other < 16; ++other) row.push_back(58000 + 8 * other);
      // The 16 neighbours in front are skipped, so the pointer stands on the run's first source.
      vga_latched_block_copies(row.data() + 16, c.count, c.first, c.step, c.rows);
      break;
    }
    case Combined::FOUR_PLANE_WRITES:
      // Takes the plane bytes alone, so the pointer skips the mask byte; the step still spans the
      // whole row.
      vga_four_plane_writes(c.first, c.step, c.count, rows.first_row + 1, c.byte_step);
      break;
    case Combined::FOUR_PLANE_MASKED_UPDATES:
      // Mask and planes are passed as two pointers, one byte apart, that advance by the same step.
      vga_four_plane_masked_updates(c.first, c.step, c.count, rows.first_row, rows.first_row + 1,
                                    c.byte_step);
      break;
  }
  return observe_combined(before);
}

void plain_writes() {} // the mode's resting registers
// For masked updates, the bits outside 0x3C come from the latches that the read at the same
// address has just loaded, so they stay as they are. Plain writes read nothing and put prepare()'s
// latches there.
void plain_writes_through_bit_mask() { set_graphics(GRAPHICS_BIT_MASK, 0x3C); }
void plain_writes_reading_colour_compare() {
  // The comparison looks at all four planes, so writing plane 0 can change what the reads for
  // plane 1 give. A run that reads an address once for its four planes would differ.
  set_graphics(GRAPHICS_COLOUR_COMPARE, 0x05);
  set_graphics(GRAPHICS_MODE, 0x08);
}
// Left with the registers a run ends on, to show that it writes them all the same.
void registers_as_left_on_plane_3() {
  set_graphics(GRAPHICS_READ_MAP_SELECT, 3);
  set_map_mask(0x08);
}
// Close to that, but writing plane 0 as well: the run's end must still leave plane 3 alone.
void registers_on_planes_0_and_3() {
  set_graphics(GRAPHICS_READ_MAP_SELECT, 3);
  set_map_mask(0x09);
}

// A view row of tile copies: store sources, one with no tile, one inside a group of four.
std::vector<int32_t> view_row_sources(int count) {
  std::vector<int32_t> sources;
  // Sources lie 8 bytes apart, in scattered order. Even the highest value the formula allows,
  // 41536 + 8 * 2999 = 65528, ends its eight rows at 65535, inside the window.
  for (int b = 0; b < count; ++b) sources.push_back(b == 5 ? -1 : 41536 + 8 * ((b * 37) % 3000));
  return sources;
}

// Takes the first list by value, so it appends to its own copy.
std::vector<int32_t> joined(std::vector<int32_t> sources, const std::vector<int32_t>& more) {
  sources.insert(sources.end(), more.begin(), more.end());
  return sources;
}

TEST_F(VgaRunsTest, BlockAndFourPlaneRunsMatchTheirAccessesAndRegisterWritesOneAtATime) {
  // Many cases sit just on one side of a limit. Four blocks from 0 at step 80 write up to 3 + 560
  // = 563, so sources from 564 on don't overlap them; with eight blocks, 564 is the fifth one's
  // last row. The three one-row blocks from 38399 have no tile for the screen's last byte and
  // write only past it, so the generation must stay.
  const CombinedCase cases[] = {
      {"a view row of tile copies", Combined::BLOCK_COPIES, latched_all_planes, 1280, 80, 80, 5,
       view_row_sources(80)},
      {"a group of four whose second names no tile",
       Combined::BLOCK_COPIES,
       latched_all_planes,
       1280,
       80,
       4,
       5,
       {41536, -1, 41552, 41560}},
      {"groups of four each with one cell without a tile",
       Combined::BLOCK_COPIES,
       latched_all_planes,
       1280,
       80,
       12,
       5,
       {-1, 41544, 41552, 41560, 41568, 41576, 41584, -1, 41600, 41608, -1, 41624}},
      {"tile copies not a multiple of four", Combined::BLOCK_COPIES, latched_all_planes, 1290, 80,
       7, 5, view_row_sources(7)},
      {"tile copies all without a tile",
       Combined::BLOCK_COPIES,
       latched_all_planes,
       1280,
       80,
       4,
       5,
       {-1, -1, -8, -1}},
      {"a group of eight without a tile, then eight whose last names none",
       Combined::BLOCK_COPIES,
       latched_all_planes,
       1280,
       80,
       16,
       5,
       {-1, -2, -8, -1, -100, -1, INT32_MIN, -1, 41536, 41544, 41552, 41560, 41568, 41576, 41584,
        -1}},
      {"tile copies starting without a tile, off the screen",
       Combined::BLOCK_COPIES,
       latched_all_planes,
       38399,
       1,
       3,
       5,
       {-1, 41536, 41544},
       1},
      {"tile copies whose first, from address 0, starts on the screen's last byte",
       Combined::BLOCK_COPIES,
       latched_all_planes,
       VGA_VISIBLE_BYTES - 1,
       80,
       3,
       5,
       {0, 41544, 41552},
       5},
      {"tile copies stopping short of their sources' end", Combined::BLOCK_COPIES,
       latched_all_planes, 1280, 80, 6, 5, view_row_sources(12)},
      {"tile copies of short blocks", Combined::BLOCK_COPIES, latched_all_planes, 400, 80, 6, 5,
       view_row_sources(6), 3},
      {"tile copies to two planes", Combined::BLOCK_COPIES, latched_two_planes, 1280, 80, 12, 5,
       view_row_sources(12)},
      {"tile copies reading what others wrote",
       Combined::BLOCK_COPIES,
       latched_all_planes,
       1000,
       8,
       8,
       5,
       {1001, 1009, 1017, 1100, 1107, 2000, 999, 1003}},
      {"tile copies from just past the targets",
       Combined::BLOCK_COPIES,
       latched_all_planes,
       0,
       80,
       4,
       5,
       {564, 572, 580, 588}},
      {"tile copies, the last reading the first's last row",
       Combined::BLOCK_COPIES,
       latched_all_planes,
       0,
       80,
       4,
       5,
       {41536, 41544, 41552, 560}},
      {"eight tile copies, the last reading the fifth's last row",
       Combined::BLOCK_COPIES,
       latched_all_planes,
       0,
       80,
       8,
       5,
       {41536, 41544, 41552, 41560, 41568, 41576, 41584, 564}},
      {"tile copies past the window", Combined::BLOCK_COPIES, latched_all_planes, 65000, 80, 8, 5,
       view_row_sources(8)},
      {"tile copies from past the window",
       Combined::BLOCK_COPIES,
       latched_all_planes,
       1280,
       80,
       4,
       5,
       {41536, 65530, 41544, 41552}},
      {"tile copies apart, then some reading what others wrote", Combined::BLOCK_COPIES,
       latched_all_planes, 1280, 80, 16, 5,
       joined(view_row_sources(11), {1281, 41536, 1290, -1, 41544})},
      {"tile copies apart, then the last reading what an earlier one wrote", Combined::BLOCK_COPIES,
       latched_all_planes, 1280, 80, 10, 5, joined(view_row_sources(9), {1282})},
      {"tile copies apart, then the last from past the window", Combined::BLOCK_COPIES,
       latched_all_planes, 1280, 80, 7, 5, joined(view_row_sources(6), {65530})},
      {"a sprite cell's planes written", Combined::FOUR_PLANE_WRITES, plain_writes, 2000, 80, 8},
      {"a sprite cell's planes written upside down", Combined::FOUR_PLANE_WRITES, plain_writes,
       2000, 80, 8, -5},
      {"the store's repair", Combined::FOUR_PLANE_WRITES, plain_writes, 41536, 1, 1280, 4},
      {"planes written through a bit mask", Combined::FOUR_PLANE_WRITES,
       plain_writes_through_bit_mask, 2000, 80, 8},
      {"planes written at one address", Combined::FOUR_PLANE_WRITES, plain_writes, 2000, 0, 4},
      {"planes written past the window", Combined::FOUR_PLANE_WRITES, plain_writes, 65300, 80, 8},
      {"no planes written", Combined::FOUR_PLANE_WRITES, plain_writes, 2000, 80, 0},
      {"a sprite cell's masked updates", Combined::FOUR_PLANE_MASKED_UPDATES, plain_writes, 2000,
       80, 8},
      {"masked updates upside down", Combined::FOUR_PLANE_MASKED_UPDATES, plain_writes, 2000, 80, 8,
       -5},
      {"masked updates of three rows", Combined::FOUR_PLANE_MASKED_UPDATES, plain_writes, 38240, 80,
       3},
      {"masked updates of one address", Combined::FOUR_PLANE_MASKED_UPDATES, plain_writes, 2000, 0,
       4},
      {"one masked update", Combined::FOUR_PLANE_MASKED_UPDATES, plain_writes, 2000, 80, 1},
      {"masked updates through a bit mask", Combined::FOUR_PLANE_MASKED_UPDATES,
       plain_writes_through_bit_mask, 2000, 80, 8},
      {"masked updates reading colour compare", Combined::FOUR_PLANE_MASKED_UPDATES,
       plain_writes_reading_colour_compare, 2000, 80, 8},
      {"masked updates past the window", Combined::FOUR_PLANE_MASKED_UPDATES, plain_writes, 65300,
       80, 8},
      {"no masked updates", Combined::FOUR_PLANE_MASKED_UPDATES, plain_writes, 2000, 80, 0},
      {"masked updates with the registers already left so", Combined::FOUR_PLANE_MASKED_UPDATES,
       registers_as_left_on_plane_3, 2000, 80, 8},
      {"planes written with plane 0 and 3 enabled before", Combined::FOUR_PLANE_WRITES,
       registers_on_planes_0_and_3, 2000, 80, 8},
      {"masked updates with plane 0 and 3 enabled before", Combined::FOUR_PLANE_MASKED_UPDATES,
       registers_on_planes_0_and_3, 2000, 80, 8},
  };
  // Each case is run on each processor path, the reference included, so the two sides of a
  // comparison share the same path.
  on_every_processor_path([&] {
    for (const CombinedCase& c : cases) {
      SCOPED_TRACE(c.name);
      expect_same(combined_as_a_run(c), combined_one_at_a_time(c));
    }
  });
}

// A grid of masked cells: columns side by side, grid rows one under another, each cell's rows
// of a mask byte and four plane bytes, cells laid out row by row (upside down: last row first).
struct GridCase {
  const char* name;
  std::function<void()> registers;
  uint32_t first, step;
  int count, columns, grid_rows;
  // The distance between the first addresses of two grid rows: 640 is 8 rows of 80. With 320, a
  // grid row starts on the fifth row of the one above, and the order of drawing counts.
  uint32_t grid_step;
  bool upside_down = false;
  ptrdiff_t row_bytes = 5; // a sprite cell's: a mask, then the four planes
};

// The bytes with the three distances through them: to a cell's next row, to the next column's cell
// and to the next grid row. first_row points into bytes, so the two must stay together.
struct GridData {
  std::vector<uint8_t> bytes;
  const uint8_t* first_row;
  ptrdiff_t byte_step, column_byte_step, grid_byte_step;
};

GridData make_grid(const GridCase& c) {
  // With no rows a cell still counts as one, so the distances between cells don't become 0.
  const ptrdiff_t cell_bytes = c.row_bytes * (c.count > 0 ? c.count : 1);
  // For 3 x 4 cells of 8 rows, a cell takes 40 bytes and a grid row 120. Upside down, the steps to
  // the next row and to the next grid row turn negative, -5 and -120, while the step between
  // columns stays 40: the picture is flipped, not mirrored.
  GridData grid{std::vector<uint8_t>(static_cast<size_t>(cell_bytes * c.columns * c.grid_rows) + 4),
                nullptr, c.upside_down ? -c.row_bytes : c.row_bytes, cell_bytes,
                (c.upside_down ? -1 : 1) * cell_bytes * c.columns};
  for (size_t i = 0; i < grid.bytes.size(); ++i)
    grid.bytes[i] = static_cast<uint8_t>((i * 73 + 0x35) ^ (i >> 2));
  // Upside down, the same grid starts at 120 * 3 + 5 * 7 = 395, the last row of the first cell in
  // the last grid row.
  grid.first_row = grid.bytes.data() + (c.upside_down ? cell_bytes * c.columns * (c.grid_rows - 1) +
                                                            c.row_bytes * (c.count - 1)
                                                      : 0);
  return grid;
}

CombinedOutcome grid_one_at_a_time(const GridCase& c) {
  prepare({c.name, Run::WRITES, c.registers, 0, 0, 0, 0});
  const uint64_t before = vga_screen_generation();
  const GridData grid = make_grid(c);
  for (int g = 0; g < c.grid_rows; ++g)
    for (int b = 0; b < c.columns; ++b)
      for (uint8_t plane = 0; plane < 4; ++plane) {
        // Written for each cell and plane: a grid without columns must leave the registers
        // untouched, while one whose cells have no rows must still end on plane 3.
        set_graphics(GRAPHICS_READ_MAP_SELECT, plane);
        set_map_mask(static_cast<uint8_t>(1 << plane));
        for (int k = 0; k < c.count; ++k) {
          const uint32_t address = c.first + c.grid_step * static_cast<uint32_t>(g) +
                                   static_cast<uint32_t>(b) + static_cast<uint32_t>(k) * c.step;
          // The cells are drawn one after another, so where they overlap a later cell's read sees
          // what an earlier cell wrote.
          const uint8_t* row = grid.first_row + g * grid.grid_byte_step +
                               b * grid.column_byte_step + k * grid.byte_step;
          vga_write(address, static_cast<uint8_t>((vga_read(address) & row[0]) | row[1 + plane]));
        }
      }
  return observe_combined(before);
}

CombinedOutcome grid_as_a_run(const GridCase& c) {
  prepare({c.name, Run::WRITES, c.registers, 0, 0, 0, 0});
  const uint64_t before = vga_screen_generation();
  const GridData grid = make_grid(c);
  // The mask and plane pointers are one byte apart and share the three byte distances.
  vga_four_plane_masked_grid_updates(c.first, c.step, c.count, c.columns, c.grid_rows, c.grid_step,
                                     grid.first_row, grid.first_row + 1, grid.byte_step,
                                     grid.column_byte_step, grid.grid_byte_step);
  return observe_combined(before);
}

TEST_F(VgaRunsTest, MaskedGridsMatchTheirCellsDrawnOneAtATime) {
  // The frame at the bottom starts at 38400 - 1280 + 77 = 37197; its sixteenth row starts at
  // 38397, and three columns end on 38399, the last visible byte. With three columns at step 2, a
  // cell's second row starts on the third column's first address, so the drawing order shows.
  const GridCase cases[] = {
      {"a sprite frame of 3 x 4 cells", plain_writes, 2000, 80, 8, 3, 4, 640},
      {"a sprite frame upside down", plain_writes, 2000, 80, 8, 3, 4, 640, true},
      {"one cell", plain_writes, 2000, 80, 8, 1, 1, 640},
      {"a frame ending at the bottom of the screen", plain_writes, 38400 - 1280 + 77, 80, 8, 3, 2,
       640},
      {"a frame through a bit mask", plain_writes_through_bit_mask, 2000, 80, 8, 2, 2, 640},
      {"a frame reading colour compare", plain_writes_reading_colour_compare, 2000, 80, 8, 2, 2,
       640},
      {"a frame past the window", plain_writes, 65000, 80, 8, 2, 2, 640},
      {"columns closer than a row apart", plain_writes, 2000, 2, 8, 3, 2, 640},
      {"grid rows meeting", plain_writes, 2000, 80, 8, 2, 3, 320},
      {"runs of no rows", plain_writes, 2000, 80, 0, 2, 2, 640},
      {"no columns", plain_writes, 2000, 80, 8, 0, 2, 640},
      {"a frame with the registers already left so", registers_as_left_on_plane_3, 2000, 80, 8, 2,
       2, 640},
      {"rows of other lengths", plain_writes, 2000, 80, 8, 2, 2, 640, true, 7},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    expect_same(grid_as_a_run(c), grid_one_at_a_time(c));
  }
}

// A block of masked updates: columns side by side in rows one under another, each address's
// AND and OR bytes of the four planes as one word each, the rows row_words words apart.
struct BlockCase {
  const char* name;
  std::function<void()> registers;
  uint32_t first, step;
  int rows, columns;
  // In words, not bytes. It may be larger than columns; the words beyond them belong to no address
  // of the block.
  ptrdiff_t row_words = 8;
};

// Byte p of a word, bits 8p to 8p + 7, is for plane p. A mask bit that is set keeps the screen's
// bit.
struct BlockWords {
  std::vector<uint32_t> and_words, or_words;
};

BlockWords make_block(int rows, ptrdiff_t row_words, uint32_t seed = 0) {
  // A block of no rows still gets one row of words, so the pointers handed on are not those of
  // empty vectors.
  const size_t length = static_cast<size_t>(row_words) * static_cast<size_t>(rows > 0 ? rows : 1);
  BlockWords block{std::vector<uint32_t>(length), std::vector<uint32_t>(length)};
  for (size_t i = 0; i < length; ++i) {
    // Masks of whole and partial bytes, planes alike and not, so a plane's byte taken from
    // another plane's shows.
    const size_t n = i + seed;
    // For n = 6 the mask is 0x00FF0FF0: plane 0 keeps its high four bits, plane 1 its low four,
    // plane 2 the whole byte and plane 3 nothing.
    block.and_words[i] = n % 3 == 0 ? 0x00FF0FF0u * uint32_t(n % 5) : uint32_t(n * 2246822519u);
    // The OR bits are limited to those the mask clears, so an update never sets a bit that the
    // mask keeps.
    block.or_words[i] = uint32_t(n * 3266489917u) & ~block.and_words[i];
  }
  return block;
}

// A block's accesses and register writes one at a time, column by column and plane by plane.
void block_accesses_one_at_a_time(uint32_t first, uint32_t step, int rows, int columns,
                                  const BlockWords& block, ptrdiff_t row_words) {
  // The columns run in the outer loop. In the case of meeting rows, three columns at step 2,
  // column 2's first address is column 0's second, and column 2 must work on what column 0 left
  // there.
  for (int b = 0; b < columns; ++b)
    for (uint8_t plane = 0; plane < 4; ++plane) {
      set_graphics(GRAPHICS_READ_MAP_SELECT, plane);
      set_map_mask(static_cast<uint8_t>(1 << plane));
      for (int k = 0; k < rows; ++k) {
        const uint32_t address = first + static_cast<uint32_t>(k) * step + uint32_t(b);
        // Rows are row_words apart, not columns apart: with 5 columns in rows of 12 words, row 1
        // starts at word 12.
        const size_t at = static_cast<size_t>(k * row_words + b);
        const auto byte = [&](uint32_t word) { return static_cast<uint8_t>(word >> (8 * plane)); };
        vga_write(address, static_cast<uint8_t>((vga_read(address) & byte(block.and_words[at])) |
                                                byte(block.or_words[at])));
      }
    }
}

CombinedOutcome block_one_at_a_time(const BlockCase& c) {
  prepare({c.name, Run::WRITES, c.registers, 0, 0, 0, 0});
  const uint64_t before = vga_screen_generation();
  block_accesses_one_at_a_time(c.first, c.step, c.rows, c.columns, make_block(c.rows, c.row_words),
                               c.row_words);
  return observe_combined(before);
}

// Builds the same words as the reference, since make_block() depends on nothing but its arguments.
CombinedOutcome block_as_a_run(const BlockCase& c) {
  prepare({c.name, Run::WRITES, c.registers, 0, 0, 0, 0});
  const uint64_t before = vga_screen_generation();
  const BlockWords block = make_block(c.rows, c.row_words);
  vga_four_plane_masked_block_updates(c.first, c.step, c.rows, c.columns, block.and_words.data(),
                                      block.or_words.data(), c.row_words);
  return observe_combined(before);
}

TEST_F(VgaRunsTest, MaskedBlocksMatchTheirColumnsDrawnOneAtATime) {
  // Some cases turn on groups of four columns near the window's end. From 65536 - 80 * 7 - 3, the
  // last row has two columns, at 65533 and 65534; four together would reach 65536, one past the
  // window, though no address of the block does. One address higher and with three columns, the
  // block itself touches 65536.
  const BlockCase cases[] = {
      {"a sprite frame of 3 x 4 cells", plain_writes, 2000, 80, 32, 3},
      {"a block of whole groups of four", plain_writes, 2000, 80, 16, 8},
      {"a block of a group of four and one more", plain_writes, 2001, 80, 8, 5, 12},
      {"a block of a group of four and three more", plain_writes, 2001, 80, 8, 7, 12},
      {"a block of twelve columns in rows of twelve words", plain_writes, 2000, 80, 8, 12, 12},
      {"one column", plain_writes, 2000, 80, 8, 1, 4},
      {"rows whose last groups reach into the next row", plain_writes, 2000, 2, 8, 2},
      {"rows meeting", plain_writes, 2000, 2, 8, 3},
      {"a block ending at the bottom of the screen", plain_writes, 38400 - 640 + 77, 80, 8, 3},
      {"a block whose last group would pass the window", plain_writes, 65536 - 80 * 7 - 3, 80, 8,
       2},
      {"a block past the window", plain_writes, 65000, 80, 16, 2},
      {"a block whose last row runs past the window", plain_writes, 65536 - 80 * 7 - 2, 80, 8, 3},
      {"a block of five columns whose last row runs past the window", plain_writes,
       65536 - 80 * 7 - 4, 80, 8, 5},
      {"a block through a bit mask", plain_writes_through_bit_mask, 2000, 80, 8, 2},
      {"a block reading colour compare", plain_writes_reading_colour_compare, 2000, 80, 8, 2},
      {"rows of no columns", plain_writes, 2000, 80, 8, 0},
      {"columns of no rows", plain_writes, 2000, 80, 0, 2},
      {"a block with the registers already left so", registers_as_left_on_plane_3, 2000, 80, 8, 2},
  };
  on_every_processor_path([&] {
    for (const BlockCase& c : cases) {
      SCOPED_TRACE(c.name);
      expect_same(block_as_a_run(c), block_one_at_a_time(c));
    }
  });
}

// A list of blocks with one step, each with its own words.
struct ListCase {
  const char* name;
  std::function<void()> registers;
  // Shared by the blocks of a list; their sizes and row_words may differ.
  uint32_t step;
  struct Block {
    uint32_t first;
    int rows, columns, row_words;
  };
  std::vector<Block> blocks;
};

CombinedOutcome list_one_at_a_time(const ListCase& c) {
  prepare({c.name, Run::WRITES, c.registers, 0, 0, 0, 0});
  const uint64_t before = vga_screen_generation();
  // Raised by 7 before each block, so the blocks get different words. list_as_a_run() must count
  // the same way, or the two would draw different pictures.
  uint32_t seed = 0;
  for (const ListCase::Block& b : c.blocks)
    block_accesses_one_at_a_time(b.first, c.step, b.rows, b.columns,
                                 make_block(b.rows, b.row_words, seed += 7), b.row_words);
  return observe_combined(before);
}

CombinedOutcome list_as_a_run(const ListCase& c) {
  prepare({c.name, Run::WRITES, c.registers, 0, 0, 0, 0});
  const uint64_t before = vga_screen_generation();
  // Owns the words that the blocks below point to, so it must live, unchanged, until the call
  // returns. That is why it is filled before any pointer is taken.
  std::vector<BlockWords> words;
  uint32_t seed = 0;
  for (const ListCase::Block& b : c.blocks)
    words.push_back(make_block(b.rows, b.row_words, seed += 7));
  std::vector<VgaMaskedBlock> blocks;
  for (size_t i = 0; i < c.blocks.size(); ++i) {
    const ListCase::Block& b = c.blocks[i];
    blocks.push_back(VgaMaskedBlock{b.first, b.rows, b.columns, b.row_words,
                                    words[i].and_words.data(), words[i].or_words.data()});
  }
  // For an empty list data() may be null with a count of 0, and the registers must then stay as
  // they were.
  vga_four_plane_masked_block_list(blocks.data(), static_cast<int>(blocks.size()), c.step);
  return observe_combined(before);
}

TEST_F(VgaRunsTest, MaskedBlockListsMatchTheirBlocksDrawnOneAtATimeInOrder) {
  // The order of the blocks counts: in the first case the second block starts four rows down in
  // the first one, at 2000 + 80 * 4, and its masks must keep bits the first has just drawn. Blocks
  // that start at 40000 and 41000 lie wholly past the screen's 38400 bytes, so they must not move
  // the generation.
  const ListCase cases[] = {
      {"frames of one to sixteen cells across, later ones over earlier ones",
       plain_writes,
       80,
       {{2000, 16, 1, 4},
        {2000 + 80 * 4, 8, 2, 4},
        {2001, 24, 3, 4},
        {2002 + 80 * 8, 32, 4, 4},
        {2000 + 80 * 12, 8, 5, 8},
        {3000, 16, 6, 8},
        {3003 + 80 * 3, 8, 7, 8},
        {3001, 8, 8, 8},
        {6000, 16, 9, 12},
        {6004 + 80, 8, 13, 16},
        {6002 + 80 * 9, 9, 16, 16},
        {2000, 3, 3, 4}}},
      {"narrow blocks with wider rows of words, and rows not a cell's",
       plain_writes,
       80,
       {{2000, 5, 2, 8}, {2001, 11, 4, 12}, {2400, 1, 3, 4}}},
      {"a block whose rows meet between blocks apart",
       plain_writes,
       4,
       {{2000, 8, 3, 4}, {2010, 6, 6, 8}, {2012, 8, 4, 4}}},
      {"a block past the window between blocks on the screen",
       plain_writes,
       80,
       {{2000, 16, 2, 4}, {65000, 16, 2, 4}, {2001, 8, 3, 4}}},
      {"a last block whose last group would pass the window",
       plain_writes,
       80,
       {{2000, 8, 2, 4}, {65536 - 80 * 7 - 3, 8, 2, 4}}},
      {"blocks of no rows and no columns between others",
       plain_writes,
       80,
       {{2000, 8, 2, 4}, {2100, 0, 2, 4}, {2200, 8, 0, 4}, {2001, 8, 1, 4}}},
      {"blocks below the screen only", plain_writes, 80, {{40000, 8, 2, 4}, {41000, 16, 3, 4}}},
      {"blocks through a bit mask",
       plain_writes_through_bit_mask,
       80,
       {{2000, 8, 2, 4}, {2001, 8, 3, 4}}},
      {"blocks reading colour compare",
       plain_writes_reading_colour_compare,
       80,
       {{2000, 8, 2, 4}, {2001, 8, 3, 4}}},
      {"blocks with the registers already left so",
       registers_as_left_on_plane_3,
       80,
       {{2000, 8, 2, 4}, {3000, 8, 1, 4}}},
      {"blocks with planes 0 and 3 enabled", registers_on_planes_0_and_3, 80, {{2000, 8, 2, 4}}},
      {"no blocks", plain_writes, 80, {}},
  };
  on_every_processor_path([&] {
    for (const ListCase& c : cases) {
      SCOPED_TRACE(c.name);
      expect_same(list_as_a_run(c), list_one_at_a_time(c));
    }
  });
}

} // namespace
