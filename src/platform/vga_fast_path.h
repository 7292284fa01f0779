#pragma once
// The video memory, the latches and a summary of the registers kept up to date at each register
// write, so that the accesses drawing code makes by the ten thousand per redraw (latched copies,
// single-plane reads and writes) are a few inline loads and stores. Every other register
// combination takes the general path in vga_memory.cpp. Part of vga.h; platform use only.
//
// The four planes are interleaved: one 32-bit word per address, plane p in bits 8p..8p+7,
// so a latched read is one load, a latched write one store and a single-plane write a byte
// store at byte p of the word. Nothing outside the platform sees this layout.
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

// SSE2 is there on every x86-64, and on WebAssembly built with -msimd128 -msse2; AVX2, where
// the processor has it, through a function compiled for it.
#if defined(__SSE2__)
#define TAVIX_VGA_WITH_SSE2 1
#include <emmintrin.h>
#endif
#include "platform/processor_features.h"

#include "platform/vga.h"
#include "platform/vga_graphics_controller.h"
#include "platform/vga_sequencer.h"

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "The video memory stores plane p at byte p of each word: a little-endian target is needed"
#endif

// Marks the register states drawing code does not use, so the common accesses run straight on.
#if defined(__GNUC__)
#define TAVIX_VGA_RARELY(condition) __builtin_expect(!!(condition), 0)
#define TAVIX_VGA_LIKELY(condition) __builtin_expect(!!(condition), 1)
#else
#define TAVIX_VGA_RARELY(condition) (condition)
#define TAVIX_VGA_LIKELY(condition) (condition)
#endif

// For the per-cell steps of a run, which a compiler may otherwise leave as a call per cell (the
// WebAssembly build's did), each call costing more than the cell's work.
#if defined(__GNUC__)
#define TAVIX_VGA_INLINE inline __attribute__((always_inline))
#else
#define TAVIX_VGA_INLINE inline
#endif

namespace platform {
namespace vga_internal {

// All defined in vga_memory.cpp.
extern std::array<uint32_t, VGA_WINDOW_BYTES> memory;
extern uint32_t latches; // plane p in bits 8p..8p+7, as in memory
// Set by any write that may change the visible screen; vga_screen_generation() turns it into
// a new generation. A flag store, unlike a counter, does not chain one write to the next.
extern bool screen_written;

inline uint8_t* memory_bytes() { return reinterpret_cast<uint8_t*>(memory.data()); }

// One byte per plane, all four the same.
constexpr uint32_t repeated(uint8_t value) { return value * 0x01010101u; }
// Byte p is FFh where bit p of a four-plane mask is set.
constexpr uint32_t plane_bytes(uint8_t planes) {
  return ((planes & 1) ? 0xFFu : 0) | ((planes & 2) ? 0xFF00u : 0) |
         ((planes & 4) ? 0xFF0000u : 0) | ((planes & 8) ? 0xFF000000u : 0);
}

// What a memory write does under the current registers.
enum class WritePath : uint8_t {
  GENERAL,            // anything below not given: decoded in full per byte
  LATCHES_ALL_PLANES, // write mode 1 with Map Mask 0Fh
  VALUE_ONE_PLANE,    // write mode 0 storing the CPU byte unchanged into one enabled plane
};

// How the Graphics Controller alone shapes a write; the Map Mask then picks the path.
enum class WriteKind : uint8_t {
  OTHER,      // the general path whatever the Map Mask
  LATCHES,    // write mode 1
  PLAIN_BYTE, // write mode 0 with Bit Mask FFh, no Set/Reset, no rotate, replace
};
constexpr int WRITE_KINDS = 3;

struct WriteChoice {
  WritePath path = WritePath::GENERAL;
  uint8_t plane = 0; // the enabled plane of VALUE_ONE_PLANE
};

constexpr WriteChoice write_choice(WriteKind kind, uint8_t map_mask) {
  if (kind == WriteKind::LATCHES && map_mask == 0x0F) return {WritePath::LATCHES_ALL_PLANES, 0};
  if (kind == WriteKind::PLAIN_BYTE) {
    for (uint8_t plane = 0; plane < 4; ++plane)
      if (map_mask == (1u << plane)) return {WritePath::VALUE_ONE_PLANE, plane};
  }
  return {};
}

// Every write kind against every Map Mask, so a Map Mask write is a look-up.
struct WriteChoices {
  WriteChoice by_kind[WRITE_KINDS][16];
  constexpr WriteChoices() : by_kind{} {
    for (int kind = 0; kind < WRITE_KINDS; ++kind)
      for (uint8_t mask = 0; mask < 16; ++mask)
        by_kind[kind][mask] = write_choice(static_cast<WriteKind>(kind), mask);
  }
};
inline constexpr WriteChoices WRITE_CHOICES{};

struct AccessSummary {
  WriteChoice write;
  WriteKind kind = WriteKind::OTHER;
  uint8_t read_shift = 0; // 8 x Read Map Select: where the read plane sits in a word
  bool colour_compare_reads = false;
};
// GENERAL is right for any register state, so the start value needs no refresh.
extern AccessSummary access;

inline void choose_write() {
  access.write = WRITE_CHOICES.by_kind[static_cast<int>(access.kind)][sequencer().map_mask.planes];
}

// After a write to a Graphics Controller register that shapes memory writes.
inline void note_write_kind() {
  const auto& gc = graphics_controller();
  const bool unaltered = gc.bit_mask == 0xFF && gc.enable_set_reset.planes == 0 &&
                         gc.data_rotate.rotate_count == 0 && gc.data_rotate.function == 0;
  access.kind = gc.graphics_mode.write_mode == 1                ? WriteKind::LATCHES
                : gc.graphics_mode.write_mode == 0 && unaltered ? WriteKind::PLAIN_BYTE
                                                                : WriteKind::OTHER;
  access.colour_compare_reads = gc.graphics_mode.read_mode == 1;
  choose_write();
}

// Brings the whole summary in line with the registers (after a reset of them).
inline void refresh_access() {
  access.read_shift = static_cast<uint8_t>(8 * graphics_controller().read_map_select.plane);
  note_write_kind();
}

inline void note_sequencer_write() {
  if (sequencer().index == SEQUENCER_MAP_MASK) choose_write();
}

inline void note_graphics_write() {
  switch (graphics_controller().index) {
    case GRAPHICS_READ_MAP_SELECT:
      access.read_shift = static_cast<uint8_t>(8 * graphics_controller().read_map_select.plane);
      break;
    case GRAPHICS_ENABLE_SET_RESET:
    case GRAPHICS_DATA_ROTATE:
    case GRAPHICS_MODE:
    case GRAPHICS_BIT_MASK:
      note_write_kind();
      break;
    default:
      break; // Set/Reset, Colour Compare and Don't Care are read where they are used
  }
}

inline void note_write(uint32_t offset) {
  if (offset < VGA_VISIBLE_BYTES) screen_written = true;
}

// Read mode 1: bit set where the pixel's colour matches Colour Compare in the cared planes.
inline uint8_t colour_compare_byte(uint32_t word) {
  const auto& gc = graphics_controller();
  const uint32_t differs =
      (word ^ plane_bytes(gc.colour_compare.planes)) & plane_bytes(gc.colour_dont_care.planes);
  return static_cast<uint8_t>(~(differs | differs >> 8 | differs >> 16 | differs >> 24));
}

// Any write mode and Map Mask, decoded from the registers; offset inside the window. The
// latches come as an argument so that the fast paths need not keep the stored copy current
// across a call.
void write_general(uint32_t offset, uint8_t value, uint32_t latches);

} // namespace vga_internal

inline void port_out(uint16_t port, uint8_t value) {
  switch (port) {
    case SEQUENCER_INDEX_PORT:
      sequencer_write_index(value);
      break;
    case SEQUENCER_DATA_PORT:
      sequencer_write_data(value);
      vga_internal::note_sequencer_write();
      break;
    case GRAPHICS_INDEX_PORT:
      graphics_controller_write_index(value);
      break;
    case GRAPHICS_DATA_PORT:
      graphics_controller_write_data(value);
      vga_internal::note_graphics_write();
      break;
    default:
      break; // nothing else is wired up
  }
}

inline uint8_t vga_read(uint32_t offset) {
  using namespace vga_internal;
  if (offset >= VGA_WINDOW_BYTES) return 0;
  const uint32_t word = memory[offset];
  latches = word;
  if (TAVIX_VGA_RARELY(access.colour_compare_reads)) return colour_compare_byte(word);
  return static_cast<uint8_t>(word >> access.read_shift);
}

inline void vga_write(uint32_t offset, uint8_t value) {
  using namespace vga_internal;
  if (offset >= VGA_WINDOW_BYTES) return;
  // Tests rather than a switch: the register state does not change inside a drawing loop, and
  // the compiler can then take the tests out of the loop.
  const WritePath path = access.write.path;
  if (TAVIX_VGA_RARELY(path == WritePath::GENERAL)) {
    write_general(offset, value, latches);
    return;
  }
  if (path == WritePath::LATCHES_ALL_PLANES) {
    memory[offset] = latches;
  } else {
    memory_bytes()[4 * offset + access.write.plane] = value;
  }
  note_write(offset);
}

namespace vga_internal {

// Whether every address of a run lies inside the window.
inline bool run_in_window(uint32_t first, uint32_t step, int count) {
  return count <= 0 ||
         uint64_t{first} + uint64_t{step} * static_cast<uint64_t>(count - 1) < VGA_WINDOW_BYTES;
}

// Marks the screen written when any address of a run in the window is visible; addresses grow
// with k, so the first one decides.
inline void note_run_written(uint32_t first, int count) {
  if (count > 0) note_write(first);
}

} // namespace vga_internal

inline void vga_latched_copies(uint32_t source, uint32_t first, uint32_t step, int count) {
  using namespace vga_internal;
  if (TAVIX_VGA_RARELY(access.write.path != WritePath::LATCHES_ALL_PLANES ||
                       !run_in_window(source, 1, count) || !run_in_window(first, step, count))) {
    for (int k = 0; k < count; ++k) {
      vga_read(source + static_cast<uint32_t>(k));
      vga_write(first + static_cast<uint32_t>(k) * step, 0);
    }
    return;
  }
  // A read's returned byte is dropped here, so only its loading of the latches counts.
  uint32_t* const words = memory.data();
  uint32_t word = latches;
  for (int k = 0; k < count; ++k) {
    word = words[source + static_cast<uint32_t>(k)];
    words[first + static_cast<uint32_t>(k) * step] = word;
  }
  latches = word;
  note_run_written(first, count);
}

inline void vga_writes(uint32_t first, uint32_t step, int count, const uint8_t* bytes,
                       ptrdiff_t byte_step) {
  using namespace vga_internal;
  if (TAVIX_VGA_RARELY(access.write.path != WritePath::VALUE_ONE_PLANE ||
                       !run_in_window(first, step, count))) {
    for (int k = 0; k < count; ++k)
      vga_write(first + static_cast<uint32_t>(k) * step, bytes[k * byte_step]);
    return;
  }
  uint8_t* const plane = memory_bytes() + access.write.plane;
  const auto write = [&](int k) {
    plane[4 * (first + static_cast<uint32_t>(k) * step)] = bytes[k * byte_step];
  };
  if (count == 8) {
    for (int k = 0; k < 8; ++k) write(k);
  } else {
    for (int k = 0; k < count; ++k) write(k);
  }
  note_run_written(first, count);
}

inline void vga_masked_updates(uint32_t first, uint32_t step, int count, const uint8_t* and_bytes,
                               const uint8_t* or_bytes, ptrdiff_t byte_step) {
  using namespace vga_internal;
  if (count <= 0) return;
  if (TAVIX_VGA_RARELY(access.write.path != WritePath::VALUE_ONE_PLANE ||
                       access.colour_compare_reads || (step == 0 && count > 1) ||
                       !run_in_window(first, step, count))) {
    for (int k = 0; k < count; ++k) {
      const uint32_t address = first + static_cast<uint32_t>(k) * step;
      const uint8_t screen = vga_read(address);
      vga_write(address, static_cast<uint8_t>((screen & and_bytes[k * byte_step]) |
                                              or_bytes[k * byte_step]));
    }
    return;
  }
  // Byte loads only: a word load over a plane byte stored a moment before (the previous
  // plane's pass over the same addresses) would wait for that store to land.
  uint8_t* const bytes = memory_bytes();
  // Each address is read once, before its own write, so the last one's planes as they stand
  // now are what the latches hold at the end.
  // Volatile, so the compiler does not merge the four loads back into one word load.
  const volatile uint8_t* const last =
      bytes + 4 * (first + static_cast<uint32_t>(count - 1) * step);
  const uint32_t latched = uint32_t{last[0]} | uint32_t{last[1]} << 8 | uint32_t{last[2]} << 16 |
                           uint32_t{last[3]} << 24;
  const uint8_t* const read_plane = bytes + access.read_shift / 8;
  uint8_t* const write_plane = bytes + access.write.plane;
  const auto update = [&](int k) {
    const uint32_t at = 4 * (first + static_cast<uint32_t>(k) * step);
    write_plane[at] =
        static_cast<uint8_t>((read_plane[at] & and_bytes[k * byte_step]) | or_bytes[k * byte_step]);
  };
  // Eight rows, a whole character cell, is the common run: unrolled, it has no loop to keep.
  if (count == 8) {
    for (int k = 0; k < 8; ++k) update(k);
  } else {
    for (int k = 0; k < count; ++k) update(k);
  }
  latches = latched;
  note_run_written(first, count);
}

namespace vga_internal {

inline void set_map_mask(uint8_t planes) {
  port_out(SEQUENCER_INDEX_PORT, SEQUENCER_MAP_MASK);
  port_out(SEQUENCER_DATA_PORT, planes);
}

inline void set_read_map(uint8_t plane) {
  port_out(GRAPHICS_INDEX_PORT, GRAPHICS_READ_MAP_SELECT);
  port_out(GRAPHICS_DATA_PORT, plane);
}

// The registers as plane 3's Map Mask write leaves them; rewriting what they already hold
// changes nothing, so it is left out (one sprite cell after another leaves them so).
inline void leave_map_mask_on_plane_3() {
  if (sequencer().index != SEQUENCER_MAP_MASK || sequencer().map_mask.planes != 0x08)
    set_map_mask(0x08);
}

// The same for plane 3's Read Map Select write.
inline void leave_read_map_on_plane_3() {
  if (graphics_controller().index != GRAPHICS_READ_MAP_SELECT ||
      graphics_controller().read_map_select.plane != 3)
    set_read_map(3);
}

// Whether every target of count blocks of rows lies in the window.
inline bool block_targets_in_window(int count, uint32_t first, uint32_t step, int rows) {
  return int64_t{first} + int64_t{step} * (rows - 1) + count <= int64_t{VGA_WINDOW_BYTES};
}

// Where a block's source may start for its copy to read none of the targets' span, so that
// no copy reads what another wrote, and to stay in the window (a negative source copies
// nothing). Signed 32-bit bounds: ending at or before the first target, starting after the
// last one, and starting where its rows stay in the window. For targets in the window.
struct ApartBounds {
  int32_t ends_before, starts_after, last_start;

  ApartBounds(int count, uint32_t first, uint32_t step, int rows)
      : ends_before(static_cast<int32_t>(first) - rows),
        starts_after(static_cast<int32_t>(first + step * static_cast<uint32_t>(rows - 1)) + count -
                     1),
        last_start(static_cast<int32_t>(VGA_WINDOW_BYTES) - rows) {}

  bool clashes(int32_t source) const {
    return (source >= 0 && source > ends_before && source <= starts_after) || source > last_start;
  }
};

#ifdef TAVIX_VGA_WITH_SSE2
// The same test for four sources at once: each compare gives all ones where it holds.
inline bool four_apart(const ApartBounds& bounds, const int32_t* sources) {
  const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sources));
  const __m128i among =
      _mm_andnot_si128(_mm_cmpgt_epi32(four, _mm_set1_epi32(bounds.starts_after)),
                       _mm_and_si128(_mm_cmpgt_epi32(four, _mm_set1_epi32(-1)),
                                     _mm_cmpgt_epi32(four, _mm_set1_epi32(bounds.ends_before))));
  return _mm_movemask_epi8(
             _mm_or_si128(among, _mm_cmpgt_epi32(four, _mm_set1_epi32(bounds.last_start)))) == 0;
}
#endif

#ifdef TAVIX_WITH_AVX2
// The blocks of eight rows, eight at a time from the first on, as far as whole eights go and
// every source of an eight lies apart (bounds); how many that is. A negative source copies
// nothing. Only where the processor has AVX2.
int copy_blocks_of_eight_by_eight(uint32_t* words, const int32_t* sources, int count,
                                  uint32_t first, uint32_t step, const ApartBounds& bounds);
#endif

#ifdef TAVIX_VGA_WITH_SSE2
// Four eight-row blocks side by side: each block's rows are two loads, and a 4 x 4 transpose
// of words makes each target row of the four one store.
inline void copy_four_blocks_of_eight(uint32_t* words, const int32_t* sources, uint32_t first,
                                      uint32_t step) {
  const auto load = [&](int b, int half) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + sources[b] + 4 * half));
  };
  for (int half = 0; half < 2; ++half) {
    const __m128i r0 = load(0, half), r1 = load(1, half), r2 = load(2, half), r3 = load(3, half);
    const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpackhi_epi32(r0, r1);
    const __m128i t2 = _mm_unpacklo_epi32(r2, r3), t3 = _mm_unpackhi_epi32(r2, r3);
    uint32_t* const row = words + first + step * static_cast<uint32_t>(4 * half);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_unpacklo_epi64(t0, t2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + step), _mm_unpackhi_epi64(t0, t2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 2 * step), _mm_unpacklo_epi64(t1, t3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 3 * step), _mm_unpackhi_epi64(t1, t3));
  }
}
#endif

} // namespace vga_internal

inline void vga_latched_block_copies(const int32_t* sources, int count, uint32_t first,
                                     uint32_t step, int rows) {
  using namespace vga_internal;
  if (count <= 0 || rows <= 0) return;
  const auto one_by_one = [&](int b) {
    for (; b < count; ++b)
      if (sources[b] >= 0)
        vga_latched_copies(static_cast<uint32_t>(sources[b]), first + static_cast<uint32_t>(b),
                           step, rows);
  };
  if (TAVIX_VGA_RARELY(access.write.path != WritePath::LATCHES_ALL_PLANES ||
                       !block_targets_in_window(count, first, step, rows))) {
    one_by_one(0);
    return;
  }
  // While the sources lie apart, each copy reads the store as the one before it left it: row by
  // row across the blocks rather than block by block gives the same planes. The blocks from the
  // first source that does not on are copied one after another.
  const ApartBounds bounds(count, first, step, rows);
  uint32_t* const words = memory.data();
  const auto copy_block = [&](int b) {
    const int32_t source = sources[b];
    if (source < 0) return;
    uint32_t* const target = words + first + static_cast<uint32_t>(b);
    for (int k = 0; k < rows; ++k) target[static_cast<uint32_t>(k) * step] = words[source + k];
  };
  int b = 0;
  // Asked once: a call, which a view's redraw would otherwise make twice a row.
  const ProcessorPaths paths = rows == 8 ? processor_paths() : ProcessorPaths::PLAIN;
#ifdef TAVIX_WITH_AVX2
  if (paths == ProcessorPaths::AVX2)
    b = copy_blocks_of_eight_by_eight(words, sources, count, first, step, bounds);
#endif
#ifdef TAVIX_VGA_WITH_SSE2
  if (paths != ProcessorPaths::PLAIN) {
    for (; b + 4 <= count && four_apart(bounds, sources + b); b += 4) {
      if ((sources[b] | sources[b + 1] | sources[b + 2] | sources[b + 3]) >= 0) {
        copy_four_blocks_of_eight(words, sources + b, first + static_cast<uint32_t>(b), step);
      } else {
        for (int i = b; i < b + 4; ++i) copy_block(i);
      }
    }
  }
#endif
  for (; b < count && !bounds.clashes(sources[b]); ++b) copy_block(b);
  const int apart = b;
  if (TAVIX_VGA_RARELY(apart < count)) one_by_one(apart);
  int first_copied = 0, last_copied = apart - 1;
  while (first_copied < apart && sources[first_copied] < 0) ++first_copied;
  while (last_copied >= 0 && sources[last_copied] < 0) --last_copied;
  if (last_copied < 0) return;
  // No later copy wrote an apart block's source, so its last row is what its last read loaded;
  // a later block copied one by one left the latches itself.
  bool copied_later = false;
  for (int later = apart; later < count; ++later)
    copied_later = copied_later || sources[later] >= 0;
  if (!copied_later) latches = words[sources[last_copied] + rows - 1];
  note_write(first + static_cast<uint32_t>(first_copied));
}

namespace vga_internal {

// The fast path of a four-plane masked run over addresses inside the window under plain byte
// writes: each address's planes updated at once. Leaves the last address's word as it was
// before and after its update.
TAVIX_VGA_INLINE void four_plane_masked_column(uint32_t first, uint32_t step, int count,
                                               const uint8_t* masks, const uint8_t* planes,
                                               ptrdiff_t byte_step, uint32_t& before,
                                               uint32_t& after) {
  uint32_t* const words = memory.data();
  const auto update = [&](int k) {
    uint32_t* const word = words + first + static_cast<uint32_t>(k) * step;
    uint32_t colours;
    std::memcpy(&colours, planes + k * byte_step, 4);
    before = *word;
    after = (before & repeated(masks[k * byte_step])) | colours;
    *word = after;
  };
  // Eight rows, a whole sprite cell, is the common run: unrolled, it has no loop to keep.
  if (count == 8) {
    for (int k = 0; k < 8; ++k) update(k);
  } else {
    for (int k = 0; k < count; ++k) update(k);
  }
}

// The last read of such a run is plane 3's of the last address: planes 0..2 done, plane 3 not yet.
inline uint32_t latches_after_masked_updates(uint32_t before, uint32_t after) {
  return (after & 0x00FFFFFFu) | (before & 0xFF000000u);
}

} // namespace vga_internal

inline void vga_four_plane_writes(uint32_t first, uint32_t step, int count, const uint8_t* planes,
                                  ptrdiff_t byte_step) {
  using namespace vga_internal;
  // Each plane's Map Mask makes a plain byte write a store into that plane alone.
  if (TAVIX_VGA_RARELY(access.kind != WriteKind::PLAIN_BYTE ||
                       !run_in_window(first, step, count))) {
    for (uint8_t plane = 0; plane < 4; ++plane) {
      set_map_mask(static_cast<uint8_t>(1 << plane));
      vga_writes(first, step, count, planes + plane, byte_step);
    }
    return;
  }
  // Plane by plane or address by address, the last write to each plane byte is the same one.
  uint32_t* const words = memory.data();
  if (step == 1 && byte_step == 4) {
    std::memcpy(words + first, planes, 4 * static_cast<size_t>(count > 0 ? count : 0));
  } else {
    for (int k = 0; k < count; ++k)
      std::memcpy(words + first + static_cast<uint32_t>(k) * step, planes + k * byte_step, 4);
  }
  note_run_written(first, count);
  leave_map_mask_on_plane_3();
}

inline void vga_four_plane_masked_updates(uint32_t first, uint32_t step, int count,
                                          const uint8_t* masks, const uint8_t* planes,
                                          ptrdiff_t byte_step) {
  using namespace vga_internal;
  // Each plane's registers make its updates byte updates of that plane alone, which then
  // touch nothing another plane's updates read.
  if (TAVIX_VGA_RARELY(access.kind != WriteKind::PLAIN_BYTE || access.colour_compare_reads ||
                       (step == 0 && count > 1) || !run_in_window(first, step, count))) {
    for (uint8_t plane = 0; plane < 4; ++plane) {
      set_read_map(plane);
      set_map_mask(static_cast<uint8_t>(1 << plane));
      vga_masked_updates(first, step, count, masks, planes + plane, byte_step);
    }
    return;
  }
  uint32_t before = 0, after = 0;
  four_plane_masked_column(first, step, count, masks, planes, byte_step, before, after);
  if (count > 0) {
    latches = latches_after_masked_updates(before, after);
    note_run_written(first, count);
  }
  leave_read_map_on_plane_3();
  leave_map_mask_on_plane_3();
}

inline void vga_four_plane_masked_grid_updates(uint32_t first, uint32_t step, int count,
                                               int columns, int grid_rows, uint32_t grid_step,
                                               const uint8_t* masks, const uint8_t* planes,
                                               ptrdiff_t byte_step, ptrdiff_t column_byte_step,
                                               ptrdiff_t grid_byte_step) {
  using namespace vga_internal;
  if (columns <= 0 || grid_rows <= 0) return;
  // Runs whose addresses meet would read what one another wrote: taken one by one.
  const bool apart =
      (count <= 1 || step >= static_cast<uint32_t>(columns)) &&
      (grid_rows == 1 || uint64_t{grid_step} >= uint64_t{step} * static_cast<uint64_t>(count));
  if (TAVIX_VGA_RARELY(count <= 0 || !apart || access.kind != WriteKind::PLAIN_BYTE ||
                       access.colour_compare_reads ||
                       uint64_t{first} +
                               uint64_t{grid_step} * static_cast<uint64_t>(grid_rows - 1) +
                               static_cast<uint64_t>(columns - 1) +
                               uint64_t{step} * static_cast<uint64_t>(count - 1) >=
                           VGA_WINDOW_BYTES)) {
    for (int g = 0; g < grid_rows; ++g)
      for (int b = 0; b < columns; ++b) {
        const ptrdiff_t offset = g * grid_byte_step + b * column_byte_step;
        vga_four_plane_masked_updates(
            first + grid_step * static_cast<uint32_t>(g) + static_cast<uint32_t>(b), step, count,
            masks + offset, planes + offset, byte_step);
      }
    return;
  }
  // No address is another's, so run after run leaves each byte as the one-at-a-time order does,
  // and the registers as the first run's writes left them. One loop over all the runs, the
  // column wrapping without a branch: a frame's shape then costs no mispredicted loop ends.
  uint32_t before = 0, after = 0;
  const auto all_runs = [&](auto fixed_byte_step) {
    int b = 0, g = 0;
    for (int n = columns * grid_rows; n > 0; --n) {
      const ptrdiff_t offset = g * grid_byte_step + b * column_byte_step;
      four_plane_masked_column(
          first + grid_step * static_cast<uint32_t>(g) + static_cast<uint32_t>(b), step, count,
          masks + offset, planes + offset, fixed_byte_step, before, after);
      const bool wrap = ++b == columns;
      b = wrap ? 0 : b;
      g += wrap;
    }
  };
  // A sprite cell's rows are five bytes apart, forwards or backwards: as constants, the row
  // bytes are fixed displacements rather than a register each.
  if (byte_step == 5)
    all_runs(std::integral_constant<ptrdiff_t, 5>{});
  else if (byte_step == -5)
    all_runs(std::integral_constant<ptrdiff_t, -5>{});
  else
    all_runs(byte_step);
  latches = latches_after_masked_updates(before, after);
  note_run_written(first, count);
  leave_read_map_on_plane_3();
  leave_map_mask_on_plane_3();
}

namespace vga_internal {

// One row of a masked block, all four planes of each address at once: columns words side by
// side from row.
TAVIX_VGA_INLINE void masked_block_row(uint32_t* row, int columns, const uint32_t* and_words,
                                       const uint32_t* or_words) {
  for (int b = 0; b < columns; ++b) row[b] = (row[b] & and_words[b]) | or_words[b];
}

#ifdef TAVIX_VGA_WITH_SSE2
// All ones in the lanes of a group of four at or past `columns`: the words a group reaches
// beyond a block's last column, which it stores back as they were.
TAVIX_VGA_INLINE __m128i lanes_past(int columns) {
  return _mm_cmpgt_epi32(_mm_setr_epi32(1, 2, 3, 4), _mm_set1_epi32(columns));
}

// Four words of a row, those where past is all ones left as they are.
TAVIX_VGA_INLINE void masked_block_group(uint32_t* row, const uint32_t* and_words,
                                         const uint32_t* or_words, __m128i past) {
  __m128i* const at = reinterpret_cast<__m128i*>(row);
  const __m128i and_group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(and_words));
  const __m128i or_group = _mm_loadu_si128(reinterpret_cast<const __m128i*>(or_words));
  const __m128i kept = _mm_and_si128(_mm_loadu_si128(at), _mm_or_si128(past, and_group));
  _mm_storeu_si128(at, _mm_or_si128(kept, _mm_andnot_si128(past, or_group)));
}

// The same four words at a time, the words past the block in the last group of four (where
// past is all ones) left as they are.
TAVIX_VGA_INLINE void masked_block_row_by_fours(uint32_t* row, int columns,
                                                const uint32_t* and_words, const uint32_t* or_words,
                                                __m128i past) {
  const auto load = [](const uint32_t* words) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(words));
  };
  int b = 0;
  for (; b + 4 <= columns; b += 4) {
    __m128i* const at = reinterpret_cast<__m128i*>(row + b);
    _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(at), load(and_words + b)),
                                      load(or_words + b)));
  }
  if (b != columns) masked_block_group(row + b, and_words + b, or_words + b, past);
}
#endif

} // namespace vga_internal

namespace vga_internal {

// A block in the order its accesses stand for, column by column and plane by plane: right for
// any block and any registers.
inline void masked_block_one_by_one(const VgaMaskedBlock& block, uint32_t step) {
  const uint8_t* const and_bytes = reinterpret_cast<const uint8_t*>(block.and_words);
  const uint8_t* const or_bytes = reinterpret_cast<const uint8_t*>(block.or_words);
  for (int b = 0; b < block.columns; ++b)
    for (uint8_t plane = 0; plane < 4; ++plane) {
      set_read_map(plane);
      set_map_mask(static_cast<uint8_t>(1 << plane));
      vga_masked_updates(block.first + static_cast<uint32_t>(b), step, block.rows,
                         and_bytes + 4 * b + plane, or_bytes + 4 * b + plane,
                         4 * ptrdiff_t{block.row_words});
    }
}

// Whether a block's rows meet none of one another and lie, with the groups of four reaching
// past its last column, inside the window: then row after row leaves each word as column
// after column does. Under plain byte writes that read no colour compare, which the caller sees.
inline bool masked_block_apart(const VgaMaskedBlock& block, uint32_t step) {
  const uint32_t grouped = (static_cast<uint32_t>(block.columns) + 3u) & ~3u;
  return block.rows > 0 && block.columns > 0 &&
         (block.rows == 1 || step >= static_cast<uint32_t>(block.columns)) &&
         uint64_t{block.first} + uint64_t{step} * static_cast<uint64_t>(block.rows - 1) + grouped <=
             VGA_WINDOW_BYTES;
}

// The last update of such a block is plane 3's of its last row's last address, which no other
// row changes.
inline uint32_t masked_block_last(const VgaMaskedBlock& block, uint32_t step) {
  return block.first + step * static_cast<uint32_t>(block.rows - 1) +
         static_cast<uint32_t>(block.columns - 1);
}

// What a run of blocks drawn row after row leaves for the rest of the list.
struct MaskedBlocksDone {
  int end = 0;              // the first block not drawn
  uint32_t last_before = 0; // the last drawn block's last word before that block
  bool visible = false;     // whether a drawn block starts on the screen
};

// The latches such a block leaves, from its last word as it was before: worked out from the
// block's words rather than read back, which would wait for the stores.
inline uint32_t latches_after_masked_block(const VgaMaskedBlock& block, uint32_t before) {
  const ptrdiff_t at = ptrdiff_t{block.row_words} * (block.rows - 1) + (block.columns - 1);
  return latches_after_masked_updates(before, (before & block.and_words[at]) | block.or_words[at]);
}

// The blocks from `from` on, as far as they lie apart (masked_block_apart), each drawn by
// draw_rows(first row's words, block).
template <typename DrawRows>
TAVIX_VGA_INLINE MaskedBlocksDone masked_blocks_apart(const VgaMaskedBlock* blocks, int from,
                                                      int count, uint32_t step,
                                                      DrawRows draw_rows) {
  uint32_t* const words = memory.data();
  MaskedBlocksDone done;
  done.end = from;
  for (; done.end < count && masked_block_apart(blocks[done.end], step); ++done.end) {
    const VgaMaskedBlock& block = blocks[done.end];
    done.last_before = words[masked_block_last(block, step)];
    draw_rows(words + block.first, block);
    done.visible |= block.first < VGA_VISIBLE_BYTES;
  }
  return done;
}

// A block's rows one after another, row_update(row, AND words, OR words) for each.
template <typename RowUpdate>
TAVIX_VGA_INLINE void masked_block_rows(uint32_t* row, const VgaMaskedBlock& block, uint32_t step,
                                        RowUpdate row_update) {
  const uint32_t* and_row = block.and_words;
  const uint32_t* or_row = block.or_words;
  const auto update = [&] {
    row_update(row, and_row, or_row);
    row += step;
    and_row += block.row_words;
    or_row += block.row_words;
  };
  // Eight rows, a sprite cell's, at a time: a frame's height then costs fewer loop ends.
  int k = 0;
  for (; k + 8 <= block.rows; k += 8) {
#pragma GCC unroll 8
    for (int r = 0; r < 8; ++r) update();
  }
  for (; k < block.rows; ++k) update();
}

#if defined(TAVIX_WITH_AVX2) && defined(TAVIX_VGA_WITH_SSE2)
// masked_blocks_apart with AVX2: a row of up to eight words is one load, AND, OR and store.
// Only where the processor has AVX2.
MaskedBlocksDone masked_blocks_apart_avx2(const VgaMaskedBlock* blocks, int from, int count,
                                          uint32_t step);
#endif

// The same on the widest path the processor allows.
inline MaskedBlocksDone masked_blocks_apart_widest(const VgaMaskedBlock* blocks, int from,
                                                   int count, uint32_t step, ProcessorPaths paths) {
#if defined(TAVIX_WITH_AVX2) && defined(TAVIX_VGA_WITH_SSE2)
  if (paths == ProcessorPaths::AVX2) return masked_blocks_apart_avx2(blocks, from, count, step);
#endif
#ifdef TAVIX_VGA_WITH_SSE2
  if (paths != ProcessorPaths::PLAIN) {
    return masked_blocks_apart(
        blocks, from, count, step, [step](uint32_t* row, const VgaMaskedBlock& block) {
          if (block.columns <= 4) {
            // A frame of up to four cells across, the common one: each row one group of four.
            const __m128i past = lanes_past(block.columns);
            masked_block_rows(
                row, block, step,
                [past](uint32_t* at, const uint32_t* and_row, const uint32_t* or_row) {
                  masked_block_group(at, and_row, or_row, past);
                });
          } else {
            const __m128i past = lanes_past(block.columns % 4);
            const int columns = block.columns;
            masked_block_rows(
                row, block, step,
                [past, columns](uint32_t* at, const uint32_t* and_row, const uint32_t* or_row) {
                  masked_block_row_by_fours(at, columns, and_row, or_row, past);
                });
          }
        });
  }
#endif
  static_cast<void>(paths);
  return masked_blocks_apart(
      blocks, from, count, step, [step](uint32_t* row, const VgaMaskedBlock& block) {
        const int columns = block.columns;
        masked_block_rows(row, block, step,
                          [columns](uint32_t* at, const uint32_t* and_row, const uint32_t* or_row) {
                            masked_block_row(at, columns, and_row, or_row);
                          });
      });
}

} // namespace vga_internal

inline void vga_four_plane_masked_block_list(const VgaMaskedBlock* blocks, int count,
                                             uint32_t step) {
  using namespace vga_internal;
  // Each plane's registers make its updates byte updates of that plane alone; nothing a block
  // writes changes that, so it is looked at once.
  const bool plain_bytes = access.kind == WriteKind::PLAIN_BYTE && !access.colour_compare_reads;
  const ProcessorPaths paths = processor_paths();
  int next = 0;
  while (next < count) {
    // Blocks that lie apart, drawn row after row, leave the registers as the first one's
    // register writes did: they are written once, after the last. A block that does not
    // lie apart is drawn on its own, in its place.
    MaskedBlocksDone done;
    done.end = next;
    if (TAVIX_VGA_LIKELY(plain_bytes))
      done = masked_blocks_apart_widest(blocks, next, count, step, paths);
    if (done.end > next) {
      latches = latches_after_masked_block(blocks[done.end - 1], done.last_before);
      if (done.visible) screen_written = true;
      leave_read_map_on_plane_3();
      leave_map_mask_on_plane_3();
    }
    if (done.end < count) masked_block_one_by_one(blocks[done.end++], step);
    next = done.end;
  }
}

inline void vga_four_plane_masked_block_updates(uint32_t first, uint32_t step, int rows,
                                                int columns, const uint32_t* and_words,
                                                const uint32_t* or_words, ptrdiff_t row_words) {
  const VgaMaskedBlock block{first,     rows,    columns, static_cast<int32_t>(row_words),
                             and_words, or_words};
  vga_four_plane_masked_block_list(&block, 1, step);
}

} // namespace platform
