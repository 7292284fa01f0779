// The general memory write, mode 12h and the direct plane operations. The memory, the latches,
// the port decoding and the common accesses are inline in vga_fast_path.h. The general write
// works on all four planes at once: each register becomes a word with one byte per plane.
#include <algorithm>
#include <cstring>

#include "platform/vga.h"

namespace platform {

namespace vga_internal {
alignas(64) std::array<uint32_t, VGA_WINDOW_BYTES> memory{};
uint32_t latches = 0;
bool screen_written = false;
AccessSummary access;
} // namespace vga_internal

using vga_internal::memory;
using vga_internal::note_write;
using vga_internal::plane_bytes;
using vga_internal::repeated;

namespace {

uint64_t screen_generation = 0;

uint8_t rotate_right(uint8_t value, unsigned count) {
  count &= 7;
  if (count == 0) return value;
  return static_cast<uint8_t>((value >> count) | (value << (8 - count)));
}

uint32_t combine_with_latches(uint32_t data, uint32_t latches, unsigned function) {
  switch (function) {
    case 1:
      return data & latches;
    case 2:
      return data | latches;
    case 3:
      return data ^ latches;
    default:
      return data;
  }
}

// What write modes 0, 2 and 3 store into the four planes; mode 1 stores the latches unchanged.
uint32_t planes_to_store(uint8_t value, uint32_t latches) {
  const auto& gc = graphics_controller();
  const uint32_t set_reset = plane_bytes(gc.set_reset.planes);
  uint32_t data = 0;
  uint32_t mask = repeated(gc.bit_mask);
  switch (gc.graphics_mode.write_mode) {
    case 0: {
      const uint32_t from_set_reset = plane_bytes(gc.enable_set_reset.planes);
      data = repeated(rotate_right(value, gc.data_rotate.rotate_count));
      data = (data & ~from_set_reset) | (set_reset & from_set_reset);
      data = combine_with_latches(data, latches, gc.data_rotate.function);
      break;
    }
    case 1:
      return latches;
    case 2:
      data = combine_with_latches(plane_bytes(value & 0x0F), latches, gc.data_rotate.function);
      break;
    default: // 3: the rotated CPU byte narrows the bit mask, Set/Reset gives the colour
      mask &= repeated(rotate_right(value, gc.data_rotate.rotate_count));
      data = set_reset;
      break;
  }
  return (data & mask) | (latches & ~mask);
}

} // namespace

void vga_internal::write_general(uint32_t offset, uint8_t value, uint32_t latches) {
  const uint8_t enabled_planes = sequencer().map_mask.planes;
  if (enabled_planes == 0) return;
  const uint32_t enabled = plane_bytes(enabled_planes);
  memory[offset] = (memory[offset] & ~enabled) | (planes_to_store(value, latches) & enabled);
  note_write(offset);
}

void vga_set_mode_12h() {
  memory.fill(0);
  vga_internal::latches = 0;
  sequencer_reset_mode_12h();
  graphics_controller_reset_mode_12h();
  vga_internal::refresh_access();
  vga_internal::screen_written = true;
}

uint8_t vga_plane_byte(int plane, uint32_t offset) {
  if (plane < 0 || plane > 3 || offset >= VGA_WINDOW_BYTES) return 0;
  return static_cast<uint8_t>(memory[offset] >> (8 * plane));
}

std::vector<uint8_t> vga_plane_bytes(int plane, uint32_t offset, uint32_t count) {
  std::vector<uint8_t> bytes;
  if (plane < 0 || plane > 3 || offset >= VGA_WINDOW_BYTES) return bytes;
  count = std::min(count, VGA_WINDOW_BYTES - offset);
  bytes.reserve(count);
  for (uint32_t i = 0; i < count; ++i)
    bytes.push_back(static_cast<uint8_t>(memory[offset + i] >> (8 * plane)));
  return bytes;
}

uint32_t vga_planes_at(uint32_t offset) { return offset < VGA_WINDOW_BYTES ? memory[offset] : 0; }

void vga_plane_poke(int plane, uint32_t offset, uint8_t value) {
  if (plane < 0 || plane > 3 || offset >= VGA_WINDOW_BYTES) return;
  vga_internal::memory_bytes()[4 * offset + static_cast<uint32_t>(plane)] = value;
  note_write(offset);
}

void vga_planes_poke(uint32_t offset, uint32_t planes) {
  if (offset >= VGA_WINDOW_BYTES) return;
  memory[offset] = planes;
  note_write(offset);
}

void vga_planes_move(uint32_t destination, uint32_t source, uint32_t count) {
  if (destination >= VGA_WINDOW_BYTES || source >= VGA_WINDOW_BYTES) return;
  count = std::min({count, VGA_WINDOW_BYTES - destination, VGA_WINDOW_BYTES - source});
  if (destination < source) {
    // A scroll moves rows up: forward in pieces that never overlap, since a plain copy is far
    // cheaper than a move (above all under the sanitizers, whose move goes byte by byte).
    const uint32_t step = source - destination;
    for (uint32_t done = 0; done < count; done += step)
      std::memcpy(&memory[destination + done], &memory[source + done],
                  std::min(step, count - done) * sizeof(uint32_t));
  } else {
    std::memmove(&memory[destination], &memory[source], count * sizeof(uint32_t));
  }
  if (count > 0) note_write(destination);
}

void vga_planes_fill(uint32_t offset, uint32_t count, uint8_t colour) {
  if (offset >= VGA_WINDOW_BYTES) return;
  count = std::min(count, VGA_WINDOW_BYTES - offset);
  const uint32_t planes = plane_bytes(colour & 0x0F);
  // Black and white set every plane byte alike: one memset, far cheaper than a loop of stores
  // under the sanitizers, which check each.
  if (planes == 0 || planes == 0xFFFFFFFFu)
    std::memset(&memory[offset], planes & 0xFF, count * sizeof(uint32_t));
  else
    std::fill_n(&memory[offset], count, planes);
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
