#pragma once
// The planes, the latches and a summary of the registers decoded at each register write, so
// that the accesses drawing code makes by the ten thousand per redraw (latched copies,
// single-plane reads and writes) are a few inline loads and stores. Every other register
// combination takes the general path in vga_memory.cpp. Part of vga.h; platform use only.
#include <array>
#include <cstdint>

#include "platform/vga.h"
#include "platform/vga_graphics_controller.h"
#include "platform/vga_sequencer.h"

namespace platform {
namespace vga_internal {

// All defined in vga_memory.cpp.
extern std::array<std::array<uint8_t, VGA_WINDOW_BYTES>, 4> planes;
extern std::array<uint8_t, 4> latches;
// Set by any write that may change the visible screen; vga_screen_generation() turns it into
// a new generation. A flag store, unlike a counter, does not chain one write to the next.
extern bool screen_written;

// What a memory write does under the current registers.
enum class WritePath : uint8_t {
  GENERAL,            // anything below not given: decoded in full per byte
  LATCHES_ALL_PLANES, // write mode 1 with Map Mask 0Fh
  VALUE_ONE_PLANE,    // write mode 0 storing the CPU byte unchanged into one enabled plane
};

struct AccessSummary {
  WritePath write = WritePath::GENERAL;
  uint8_t write_plane = 0; // the enabled plane of VALUE_ONE_PLANE
  uint8_t read_plane = 0;  // Read Map Select
  bool colour_compare_reads = false;
};
// GENERAL is right for any register state, so the start value needs no refresh.
extern AccessSummary access;

inline int single_plane(uint8_t map_mask) {
  switch (map_mask) {
  case 0x01: return 0;
  case 0x02: return 1;
  case 0x04: return 2;
  case 0x08: return 3;
  default: return -1;
  }
}

// Must follow every change of a register, so no access sees a stale summary.
inline void refresh_access() {
  const auto& gc = graphics_controller();
  const uint8_t map_mask = sequencer().map_mask.planes;
  const int plane = single_plane(map_mask);
  // Bit Mask FFh, no Set/Reset, no rotate and the replace function leave mode 0's byte as given.
  const bool unaltered = gc.bit_mask == 0xFF && gc.enable_set_reset.planes == 0 &&
                         gc.data_rotate.rotate_count == 0 && gc.data_rotate.function == 0;
  AccessSummary summary;
  if (gc.graphics_mode.write_mode == 1 && map_mask == 0x0F) {
    summary.write = WritePath::LATCHES_ALL_PLANES;
  } else if (gc.graphics_mode.write_mode == 0 && unaltered && plane >= 0) {
    summary.write = WritePath::VALUE_ONE_PLANE;
    summary.write_plane = static_cast<uint8_t>(plane);
  }
  summary.read_plane = gc.read_map_select.plane;
  summary.colour_compare_reads = gc.graphics_mode.read_mode == 1;
  access = summary;
}

inline void note_write(uint32_t offset) {
  if (offset < VGA_VISIBLE_BYTES) screen_written = true;
}

// Read mode 1: bit set where the pixel's colour matches Colour Compare in the cared planes.
inline uint8_t colour_compare_byte(uint32_t offset) {
  const auto& gc = graphics_controller();
  uint8_t differs = 0;
  for (int plane = 0; plane < 4; ++plane) {
    if (!((gc.colour_dont_care.planes >> plane) & 1)) continue;
    const uint8_t wanted = ((gc.colour_compare.planes >> plane) & 1) ? 0xFF : 0x00;
    differs |= planes[plane][offset] ^ wanted;
  }
  return static_cast<uint8_t>(~differs);
}

// Any write mode and Map Mask, decoded from the registers; offset inside the window.
void write_general(uint32_t offset, uint8_t value);

} // namespace vga_internal

inline void port_out(uint16_t port, uint8_t value) {
  switch (port) {
  case SEQUENCER_INDEX_PORT: sequencer_write_index(value); break;
  case SEQUENCER_DATA_PORT:
    sequencer_write_data(value);
    vga_internal::refresh_access();
    break;
  case GRAPHICS_INDEX_PORT: graphics_controller_write_index(value); break;
  case GRAPHICS_DATA_PORT:
    graphics_controller_write_data(value);
    vga_internal::refresh_access();
    break;
  default: break; // nothing else is wired up
  }
}

inline uint8_t vga_read(uint32_t offset) {
  using namespace vga_internal;
  if (offset >= VGA_WINDOW_BYTES) return 0;
  for (int plane = 0; plane < 4; ++plane) latches[plane] = planes[plane][offset];
  if (access.colour_compare_reads) return colour_compare_byte(offset);
  // The plane itself rather than its fresh latch copy: a byte load just after the latches'
  // combined store would wait for that store.
  return planes[access.read_plane][offset];
}

inline void vga_write(uint32_t offset, uint8_t value) {
  using namespace vga_internal;
  if (offset >= VGA_WINDOW_BYTES) return;
  switch (access.write) {
  case WritePath::LATCHES_ALL_PLANES: {
    const std::array<uint8_t, 4> stored = latches; // one load, not one per plane store
    for (int plane = 0; plane < 4; ++plane) planes[plane][offset] = stored[plane];
    break;
  }
  case WritePath::VALUE_ONE_PLANE: planes[access.write_plane][offset] = value; break;
  case WritePath::GENERAL: write_general(offset, value); return;
  }
  note_write(offset);
}

} // namespace platform
