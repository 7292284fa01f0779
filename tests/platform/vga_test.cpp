// The emulated adapter: plane selection, latched copies, register state, change tracking.
#include <gtest/gtest.h>

#include <functional>

#include "platform/vga.h"
#include "support/editor_fixture.h"
#include "vga_registers.h"

namespace {

using namespace platform;
using tavix::test_support::set_graphics;
using tavix::test_support::set_map_mask;

// Pins down the single-access behaviour of the emulated adapter, one register or rule per test.
// Most tests put known bytes into the planes directly, set registers, go through the CPU read and
// write calls, and then look at the planes directly again, so that the registers under test do not
// affect the setup or the check. Reads matter for more than their value, because they load the
// latches that a later write may store. Tests that set no mode themselves need the fixture to
// provide clear planes and mode 12h's resting registers.
class VgaTest : public tavix::test_support::EditorTest {};

TEST_F(VgaTest, MapMaskChoosesThePlanesAWriteReaches) {
  struct Case {
    uint8_t mask;
    bool written[4];
  };
  const Case cases[] = {{0x0F, {true, true, true, true}},    {0x01, {true, false, false, false}},
                        {0x02, {false, true, false, false}}, {0x04, {false, false, true, false}},
                        {0x08, {false, false, false, true}}, {0x00, {false, false, false, false}},
                        {0x05, {true, false, true, false}}};
  for (const Case& c : cases) {
    vga_set_mode_12h();
    set_map_mask(c.mask);
    vga_write(1234, 0xA5);
    for (int plane = 0; plane < 4; ++plane)
      EXPECT_EQ(vga_plane_byte(plane, 1234), c.written[plane] ? 0xA5 : 0x00)
          << "mask " << int(c.mask) << " plane " << plane;
  }
}

TEST_F(VgaTest, ReadMapSelectChoosesThePlaneARead) {
  for (int plane = 0; plane < 4; ++plane) vga_plane_poke(plane, 500, uint8_t(0x10 + plane));
  for (int plane = 0; plane < 4; ++plane) {
    set_graphics(GRAPHICS_READ_MAP_SELECT, uint8_t(plane));
    EXPECT_EQ(vga_read_map_select(), plane);
    EXPECT_EQ(vga_read(500), 0x10 + plane);
  }
}

TEST_F(VgaTest, LatchedCopyMovesAllFourPlanes) {
  for (int plane = 0; plane < 4; ++plane) vga_plane_poke(plane, 41536, uint8_t(0x81 << plane));
  set_graphics(GRAPHICS_MODE, 1);
  EXPECT_EQ(vga_write_mode(), 1);
  vga_read(41536);
  vga_write(80, 0x00); // the value written is ignored, the latches are stored
  for (int plane = 0; plane < 4; ++plane)
    EXPECT_EQ(vga_plane_byte(plane, 80), uint8_t(0x81 << plane));

  // With some planes masked off only the enabled planes take their latch.
  set_map_mask(0x0A);
  vga_read(41536 + 1); // all-zero source
  vga_write(80, 0xFF);
  for (int plane = 0; plane < 4; ++plane)
    EXPECT_EQ(vga_plane_byte(plane, 80), (plane & 1) ? 0 : uint8_t(0x81 << plane)) << plane;
}

TEST_F(VgaTest, MaskedPlaneUpdateReadsAndWritesOnePlane) {
  vga_plane_poke(2, 7, 0xF0);
  vga_plane_poke(3, 7, 0x3C);
  set_graphics(GRAPHICS_READ_MAP_SELECT, 2);
  set_map_mask(1 << 2);
  // Plane 2 gives 0xF0 | 0x0F = 0xFF. Plane 3 holds 0x3C at the same offset to show that the write
  // stays within the map mask.
  const uint8_t combined = vga_read(7) | 0x0F;
  vga_write(7, combined);
  EXPECT_EQ(vga_plane_byte(2, 7), 0xFF);
  EXPECT_EQ(vga_plane_byte(3, 7), 0x3C);
}

TEST_F(VgaTest, OtherRegistersKeepWhatIsWrittenAndBitMaskProtectsLatchedBits) {
  EXPECT_EQ(vga_bit_mask(), 0xFF);
  vga_plane_poke(0, 9, 0xAA);
  set_graphics(GRAPHICS_BIT_MASK, 0x0F);
  EXPECT_EQ(vga_bit_mask(), 0x0F);
  set_map_mask(0x01);
  // The value is not needed, but the read loads 0xAA into the latch. Without it the protected high
  // nibble would come from whatever was latched before.
  vga_read(9);
  vga_write(9, 0x55);
  EXPECT_EQ(vga_plane_byte(0, 9), 0xA5); // high nibble from the latch, low nibble from the CPU
}

TEST_F(VgaTest, Mode12hPutsRegistersBackAndClearsThePlanes) {
  set_map_mask(0x03);
  set_graphics(GRAPHICS_READ_MAP_SELECT, 3);
  set_graphics(GRAPHICS_MODE, 1);
  set_graphics(GRAPHICS_BIT_MASK, 0x00);
  set_graphics(GRAPHICS_SET_RESET, 0x0F);
  set_graphics(GRAPHICS_ENABLE_SET_RESET, 0x0F);
  set_graphics(GRAPHICS_COLOUR_COMPARE, 0x05);
  vga_plane_poke(1, 65535, 0x77);
  vga_set_mode_12h();
  EXPECT_EQ(vga_map_mask(), 0x0F);
  EXPECT_EQ(vga_read_map_select(), 0);
  EXPECT_EQ(vga_write_mode(), 0);
  EXPECT_EQ(vga_bit_mask(), 0xFF);
  EXPECT_EQ(vga_plane_byte(1, 65535), 0);
  vga_write(100, 0x5A); // Set/Reset enabled for no plane
  set_graphics(GRAPHICS_MODE, 3);
  vga_write(101, 0xFF); // write mode 3 writes the Set/Reset colour, now 0
  for (int plane = 0; plane < 4; ++plane) {
    EXPECT_EQ(vga_plane_byte(plane, 100), 0x5A) << plane;
    EXPECT_EQ(vga_plane_byte(plane, 101), 0x00) << plane;
  }
  set_graphics(GRAPHICS_MODE, 0x08); // read mode 1 compares with the Colour Compare colour, now 0
  EXPECT_EQ(vga_read(102), 0xFF) << "eight black pixels";
}

// The reads and writes drawing code makes next go by the mode's registers, not by those before.
TEST_F(VgaTest, AccessesAfterAModeSetFollowItsRegisters) {
  struct Case {
    const char* name;
    std::function<void()> before;
  };
  const Case cases[] = {
      {"latched writes to all planes, reading plane 2",
       [] {
         set_map_mask(0x0F);
         set_graphics(GRAPHICS_READ_MAP_SELECT, 2);
         set_graphics(GRAPHICS_MODE, 1);
       }},
      {"one plane's writes, reading colour compare",
       [] {
         set_map_mask(0x04);
         set_graphics(GRAPHICS_COLOUR_COMPARE, 0x05);
         set_graphics(GRAPHICS_MODE, 0x08);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    vga_read(0);
    vga_set_mode_12h();
    vga_planes_poke(300, 0x44332211u);
    EXPECT_EQ(vga_read(300), 0x11) << "plane 0 read";
    vga_write(301, 0x5A);
    EXPECT_EQ(vga_planes_at(301), 0x5A5A5A5Au) << "the byte stored in every plane";
  }
}

TEST_F(VgaTest, OffsetsOutsideTheWindowAreIgnored) {
  vga_write(VGA_WINDOW_BYTES, 0xFF);
  vga_write(0xFFFFFFFFu, 0xFF);
  EXPECT_EQ(vga_read(VGA_WINDOW_BYTES), 0);
  // The last offset inside has to work, which places the limit exactly between it and the ignored
  // offset after it.
  vga_write(VGA_WINDOW_BYTES - 1, 0x42);
  EXPECT_EQ(vga_read(VGA_WINDOW_BYTES - 1), 0x42);
}

// The screen services' direct operations too: nothing past the window is read or written, be
// it just past its end or far off (a row number gone wrong), and the window keeps its bytes.
TEST_F(VgaTest, DirectPlaneOperationsOutsideTheWindowAreIgnored) {
  for (uint32_t offset = 0; offset < VGA_WINDOW_BYTES; ++offset)
    vga_planes_poke(offset, offset * 2654435761u);
  const auto window = [] {
    std::vector<uint32_t> planes;
    for (uint32_t offset = 0; offset < VGA_WINDOW_BYTES; ++offset)
      planes.push_back(vga_planes_at(offset));
    return planes;
  };
  const std::vector<uint32_t> before = window();
  for (const uint32_t outside :
       {VGA_WINDOW_BYTES, VGA_WINDOW_BYTES + 1, 0x40000000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(outside);
    vga_planes_poke(outside, 0xFFFFFFFFu);
    for (int plane = 0; plane < 4; ++plane) vga_plane_poke(plane, outside, 0xFF);
    vga_planes_fill(outside, 16, 15);
    vga_planes_move(outside, 0, 16);
    vga_planes_move(0, outside, 16);
    EXPECT_EQ(vga_planes_at(outside), 0u);
    for (int plane = 0; plane < 4; ++plane) {
      EXPECT_EQ(vga_plane_byte(plane, outside), 0);
      EXPECT_TRUE(vga_plane_bytes(plane, outside, 16).empty());
    }
  }
  EXPECT_EQ(window(), before);
  // A range starting inside runs to the window's end and no further, however long it is asked.
  std::vector<uint32_t> expected = before;
  vga_planes_fill(VGA_WINDOW_BYTES - 2, 0xFFFFFFFFu, 15);
  expected.end()[-2] = expected.end()[-1] = 0xFFFFFFFFu;
  vga_planes_move(VGA_WINDOW_BYTES - 3, 0, 0xFFFFFFFFu);
  expected.end()[-3] = expected[0];
  expected.end()[-2] = expected[1];
  expected.end()[-1] = expected[2];
  vga_planes_move(0, VGA_WINDOW_BYTES - 1, 0xFFFFFFFFu);
  expected[0] = expected.back();
  EXPECT_EQ(window(), expected);
}

TEST_F(VgaTest, GenerationMovesOnlyForVisibleWrites) {
  uint64_t before = vga_screen_generation();
  vga_write(VGA_VISIBLE_BYTES, 1);
  vga_plane_poke(0, 50000, 1);
  EXPECT_EQ(vga_screen_generation(), before);
  vga_write(VGA_VISIBLE_BYTES - 1, 1);
  EXPECT_NE(vga_screen_generation(), before);
  before = vga_screen_generation();
  vga_plane_poke(3, 0, 1);
  EXPECT_NE(vga_screen_generation(), before);
  before = vga_screen_generation();
  vga_set_mode_12h(); // the cleared screen is shown
  EXPECT_NE(vga_screen_generation(), before);
}

TEST_F(VgaTest, AllPlanesAtAnOffsetReadAndWriteAsOneValue) {
  for (int plane = 0; plane < 4; ++plane) vga_plane_poke(plane, 777, uint8_t(0x11 << plane));
  EXPECT_EQ(vga_planes_at(777), 0x88442211u); // plane p in bits 8p..8p+7
  vga_planes_poke(778, 0xF00FA55Au);
  const uint8_t expected[4] = {0x5A, 0xA5, 0x0F, 0xF0};
  for (int plane = 0; plane < 4; ++plane)
    EXPECT_EQ(vga_plane_byte(plane, 778), expected[plane]) << plane;
  EXPECT_EQ(vga_plane_bytes(3, 777, 2), (std::vector<uint8_t>{0x88, 0xF0}));
  EXPECT_EQ(vga_plane_bytes(0, VGA_WINDOW_BYTES - 1, 5).size(), 1u); // cut at the window's end
  vga_planes_poke(VGA_WINDOW_BYTES, 1);                              // ignored
  EXPECT_EQ(vga_planes_at(VGA_WINDOW_BYTES), 0u);
}

} // namespace
