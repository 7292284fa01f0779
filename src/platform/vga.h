#pragma once
// VGA adapter in mode 12h: four 64 KiB planes behind one window at A000h,
// reached through the Sequencer and Graphics Controller index/data ports.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vga_ports.h"

namespace platform {

constexpr uint32_t VGA_WINDOW_BYTES = 65536;  // per plane
constexpr uint32_t VGA_VISIBLE_BYTES = 38400; // 480 rows of 80 bytes
constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int SCREEN_ROW_BYTES = SCREEN_WIDTH / 8; // a plane holds one bit per pixel

// Sets mode 12h: clears all four planes and puts every register at its mode-12h value
// (Map Mask 0Fh, Read Map Select 0, write mode 0, Bit Mask FFh, Set/Reset off, no rotate).
void vga_set_mode_12h();

// One byte written to an I/O port (index or data register of a pair).
inline void port_out(uint16_t port, uint8_t value);

// Memory access through the window: offsets 0..65535; anything beyond is ignored (reads give 0).
// A read loads all four latches and returns the plane chosen by Read Map Select.
inline uint8_t vga_read(uint32_t offset);
// A write goes to the planes enabled in Map Mask: write mode 0 stores the value,
// write mode 1 stores the latches.
inline void vga_write(uint32_t offset, uint8_t value);

// Runs of the accesses above, address k being first + k * step (k = 0..count-1), made in that
// order with exactly their effect; the register state and the window bounds are looked at once
// per run rather than per byte. Source bytes are read at bytes[k * byte_step] (a negative step
// walks backwards).
// A latched copy per address pair: vga_read(source + k), then vga_write(first + k * step, 0).
inline void vga_latched_copies(uint32_t source, uint32_t first, uint32_t step, int count);
// vga_write(address k, bytes[k * byte_step]).
inline void vga_writes(uint32_t first, uint32_t step, int count, const uint8_t* bytes,
                       ptrdiff_t byte_step);
// A masked update: vga_write(address k, (vga_read(address k) & and_bytes[k * byte_step]) |
// or_bytes[k * byte_step]).
inline void vga_masked_updates(uint32_t first, uint32_t step, int count, const uint8_t* and_bytes,
                               const uint8_t* or_bytes, ptrdiff_t byte_step);

// Runs over several blocks or all four planes, with exactly the end state (planes, latches,
// registers, screen generation) of the accesses and register writes they stand for, made in
// the order given; where that end state allows, they are made in another order.
// Latched copies of count blocks side by side: for block b = 0..count-1 in turn,
// vga_latched_copies(sources[b], first + b, step, rows); a negative source copies nothing.
inline void vga_latched_block_copies(const int32_t* sources, int count, uint32_t first,
                                     uint32_t step, int rows);
// For plane p = 0..3 in turn: Map Mask := 1 << p (index port, then data port), then
// vga_writes(first, step, count, planes + p, byte_step): the planes' bytes of address k are
// planes[k * byte_step + 0..3].
inline void vga_four_plane_writes(uint32_t first, uint32_t step, int count, const uint8_t* planes,
                                  ptrdiff_t byte_step);
// For plane p = 0..3 in turn: Read Map Select := p, Map Mask := 1 << p (each index, then data),
// then vga_masked_updates(first, step, count, masks, planes + p, byte_step).
inline void vga_four_plane_masked_updates(uint32_t first, uint32_t step, int count,
                                          const uint8_t* masks, const uint8_t* planes,
                                          ptrdiff_t byte_step);
// A grid of such runs (sprite cells side by side, cell row under cell row): for grid row
// g = 0..grid_rows-1 and column b = 0..columns-1 in turn, vga_four_plane_masked_updates(
// first + g * grid_step + b, step, count, masks + offset, planes + offset, byte_step), offset being
// g * grid_byte_step + b * column_byte_step.
inline void vga_four_plane_masked_grid_updates(uint32_t first, uint32_t step, int count,
                                               int columns, int grid_rows, uint32_t grid_step,
                                               const uint8_t* masks, const uint8_t* planes,
                                               ptrdiff_t byte_step, ptrdiff_t column_byte_step,
                                               ptrdiff_t grid_byte_step);

// A block of masked updates with each address's four planes' bytes given as one word (plane p in
// bits 8p..8p+7): columns addresses side by side in each of rows rows, row k's words from
// and_words and or_words + k * row_words. For column b = 0..columns-1 in turn and plane
// p = 0..3 in turn: Read Map Select := p, Map Mask := 1 << p (each index, then data), then the
// masked updates of addresses first + k * step + b (k = 0..rows-1) with byte p of their AND and
// OR words. A row's words are read VGA_BLOCK_ROW_GRAIN at a time: row_words is a multiple of it,
// at least columns; the words past columns are read but not used.
constexpr int VGA_BLOCK_ROW_GRAIN = 4;
inline void vga_four_plane_masked_block_updates(uint32_t first, uint32_t step, int rows,
                                                int columns, const uint32_t* and_words,
                                                const uint32_t* or_words, ptrdiff_t row_words);
// A list of such blocks with one step, drawn in the order given: blocks[i] as
// vga_four_plane_masked_block_updates(blocks[i].first, step, blocks[i].rows, ...). Blocks may
// overlap one another (a later one over an earlier one); one call for all of a pass's blocks
// spares each the register checks and the loop set-up.
struct VgaMaskedBlock {
  uint32_t first;
  int32_t rows, columns;
  int32_t row_words;
  const uint32_t* and_words;
  const uint32_t* or_words;
};
inline void vga_four_plane_masked_block_list(const VgaMaskedBlock* blocks, int count,
                                             uint32_t step);

// Plane contents, for the hosts' display, the tools and tests; 0 outside the window.
uint8_t vga_plane_byte(int plane, uint32_t offset);
// count bytes of one plane from offset, cut at the end of the window.
std::vector<uint8_t> vga_plane_bytes(int plane, uint32_t offset, uint32_t count);
// The four planes' bytes at one offset, plane p in bits 8p..8p+7; 0 outside the window.
uint32_t vga_planes_at(uint32_t offset);
// Direct write of one plane byte, or of all four as vga_planes_at gives them, bypassing the
// registers (used by the screen services).
void vga_plane_poke(int plane, uint32_t offset, uint8_t value);
void vga_planes_poke(uint32_t offset, uint32_t planes);
// Direct block operations on all four planes at once, bypassing the registers (the screen
// services' clear and scroll). Ranges are cut at the end of the window.
void vga_planes_move(uint32_t destination, uint32_t source, uint32_t count);
// Fills a range with one colour: plane p gets FFh where bit p of the colour is set, else 0.
void vga_planes_fill(uint32_t offset, uint32_t count, uint8_t colour);

// Register values, for tests and for the services that must restore them.
uint8_t vga_map_mask();
uint8_t vga_read_map_select();
uint8_t vga_write_mode();
uint8_t vga_bit_mask();

// Changes whenever a byte of the visible screen (offsets 0..38399) may have changed;
// lets a host skip presenting an unchanged screen.
uint64_t vga_screen_generation();

} // namespace platform

// The register and memory accesses above are inline: drawing makes them per byte.
#include "platform/vga_fast_path.h"
