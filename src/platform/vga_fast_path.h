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

#include "platform/vga.h"
#include "platform/vga_graphics_controller.h"
#include "platform/vga_sequencer.h"

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "The video memory stores plane p at byte p of each word: a little-endian target is needed"
#endif

// Marks the register states drawing code does not use, so the common accesses run straight on.
#if defined(__GNUC__)
#define TAVIX_VGA_RARELY(condition) __builtin_expect(!!(condition), 0)
#else
#define TAVIX_VGA_RARELY(condition) (condition)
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
  return ((planes & 1) ? 0xFFu : 0) | ((planes & 2) ? 0xFF00u : 0) | ((planes & 4) ? 0xFF0000u : 0) |
         ((planes & 8) ? 0xFF000000u : 0);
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
  access.kind = gc.graphics_mode.write_mode == 1   ? WriteKind::LATCHES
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
  case GRAPHICS_BIT_MASK: note_write_kind(); break;
  default: break; // Set/Reset, Colour Compare and Don't Care are read where they are used
  }
}

inline void note_write(uint32_t offset) {
  if (offset < VGA_VISIBLE_BYTES) screen_written = true;
}

// Read mode 1: bit set where the pixel's colour matches Colour Compare in the cared planes.
inline uint8_t colour_compare_byte(uint32_t word) {
  const auto& gc = graphics_controller();
  const uint32_t differs = (word ^ plane_bytes(gc.colour_compare.planes)) & plane_bytes(gc.colour_dont_care.planes);
  return static_cast<uint8_t>(~(differs | differs >> 8 | differs >> 16 | differs >> 24));
}

// Any write mode and Map Mask, decoded from the registers; offset inside the window. The
// latches come as an argument so that the fast paths need not keep the stored copy current
// across a call.
void write_general(uint32_t offset, uint8_t value, uint32_t latches);

} // namespace vga_internal

inline void port_out(uint16_t port, uint8_t value) {
  switch (port) {
  case SEQUENCER_INDEX_PORT: sequencer_write_index(value); break;
  case SEQUENCER_DATA_PORT:
    sequencer_write_data(value);
    vga_internal::note_sequencer_write();
    break;
  case GRAPHICS_INDEX_PORT: graphics_controller_write_index(value); break;
  case GRAPHICS_DATA_PORT:
    graphics_controller_write_data(value);
    vga_internal::note_graphics_write();
    break;
  default: break; // nothing else is wired up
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

} // namespace platform
