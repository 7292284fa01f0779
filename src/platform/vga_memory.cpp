// The general memory write, mode 12h and the direct plane operations. The planes, the latches,
// the port decoding and the common accesses are inline in vga_fast_path.h.
#include <algorithm>
#include <cstring>

#include "platform/vga.h"

namespace platform {

namespace vga_internal {
std::array<std::array<uint8_t, VGA_WINDOW_BYTES>, 4> planes{};
std::array<uint8_t, 4> latches{};
bool screen_written = false;
AccessSummary access;
} // namespace vga_internal

using vga_internal::latches;
using vga_internal::note_write;
using vga_internal::planes;

namespace {

uint64_t screen_generation = 0;

uint8_t rotate_right(uint8_t value, unsigned count) {
  count &= 7;
  if (count == 0) return value;
  return static_cast<uint8_t>((value >> count) | (value << (8 - count)));
}

uint8_t combine_with_latch(uint8_t data, uint8_t latch, unsigned function) {
  switch (function) {
  case 1: return data & latch;
  case 2: return data | latch;
  case 3: return data ^ latch;
  default: return data;
  }
}

// What write modes 0, 2 and 3 store into one plane; mode 1 stores the latch unchanged.
uint8_t plane_byte_to_store(int plane, uint8_t value) {
  const auto& gc = graphics_controller();
  const uint8_t latch = latches[plane];
  const bool set_reset_bit = (gc.set_reset.planes >> plane) & 1;
  const uint8_t set_reset_byte = set_reset_bit ? 0xFF : 0x00;
  uint8_t data = 0;
  uint8_t mask = gc.bit_mask;
  switch (gc.graphics_mode.write_mode) {
  case 0:
    data = rotate_right(value, gc.data_rotate.rotate_count);
    if ((gc.enable_set_reset.planes >> plane) & 1) data = set_reset_byte;
    data = combine_with_latch(data, latch, gc.data_rotate.function);
    break;
  case 1: return latch;
  case 2:
    data = ((value >> plane) & 1) ? 0xFF : 0x00;
    data = combine_with_latch(data, latch, gc.data_rotate.function);
    break;
  default: // 3: the rotated CPU byte narrows the bit mask, Set/Reset gives the colour
    mask &= rotate_right(value, gc.data_rotate.rotate_count);
    data = set_reset_byte;
    break;
  }
  return static_cast<uint8_t>((data & mask) | (latch & ~mask));
}

} // namespace

void vga_internal::write_general(uint32_t offset, uint8_t value) {
  const uint8_t enabled = sequencer().map_mask.planes;
  if (enabled == 0) return;
  for (int plane = 0; plane < 4; ++plane) {
    if ((enabled >> plane) & 1) planes[plane][offset] = plane_byte_to_store(plane, value);
  }
  note_write(offset);
}

void vga_set_mode_12h() {
  for (auto& plane : planes) plane.fill(0);
  latches.fill(0);
  sequencer_reset_mode_12h();
  graphics_controller_reset_mode_12h();
  vga_internal::refresh_access();
  vga_internal::screen_written = true;
}

const uint8_t* vga_plane(int plane) { return planes[static_cast<size_t>(plane & 3)].data(); }

void vga_plane_poke(int plane, uint32_t offset, uint8_t value) {
  if (plane < 0 || plane > 3 || offset >= VGA_WINDOW_BYTES) return;
  planes[plane][offset] = value;
  note_write(offset);
}

void vga_planes_move(uint32_t destination, uint32_t source, uint32_t count) {
  if (destination >= VGA_WINDOW_BYTES || source >= VGA_WINDOW_BYTES) return;
  count = std::min({count, VGA_WINDOW_BYTES - destination, VGA_WINDOW_BYTES - source});
  // Moving down in memory (the text screen's scroll), blocks no longer than the distance
  // never overlap, so they are copied forward; the sanitizer builds' memmove goes byte by
  // byte, their memcpy at full speed.
  const uint32_t distance = source > destination ? source - destination : 0;
  for (auto& plane : planes) {
    if (distance == 0) {
      std::memmove(&plane[destination], &plane[source], count);
      continue;
    }
    for (uint32_t done = 0; done < count; done += distance)
      std::memcpy(&plane[destination + done], &plane[source + done], std::min(distance, count - done));
  }
  if (count > 0) note_write(destination);
}

void vga_planes_fill(uint32_t offset, uint32_t count, uint8_t colour) {
  if (offset >= VGA_WINDOW_BYTES) return;
  count = std::min(count, VGA_WINDOW_BYTES - offset);
  for (int plane = 0; plane < 4; ++plane)
    std::memset(&planes[plane][offset], ((colour >> plane) & 1) ? 0xFF : 0x00, count);
  if (count > 0) note_write(offset);
}

uint8_t vga_map_mask() { return sequencer().map_mask.planes; }
uint8_t vga_read_map_select() { return graphics_controller().read_map_select.plane; }
uint8_t vga_write_mode() { return graphics_controller().graphics_mode.write_mode; }
uint8_t vga_bit_mask() { return graphics_controller().bit_mask; }

uint64_t vga_screen_generation() {
  if (vga_internal::screen_written) {
    ++screen_generation;
    vga_internal::screen_written = false;
  }
  return screen_generation;
}

} // namespace platform
