// The adapter follows every register change at once, whichever write or read mode was in use
// before: a write or read right after a change behaves as the new registers say.
#include <gtest/gtest.h>

#include <vector>

#include "platform/vga.h"
#include "support/editor_fixture.h"
#include "vga_registers.h"

namespace {

using namespace platform;
using tavix::test_support::set_graphics;
using tavix::test_support::set_map_mask;

class VgaRegisterChangesTest : public tavix::test_support::EditorTest {};

TEST_F(VgaRegisterChangesTest, BitMaskRotateAndFunctionApplyToSinglePlaneWrites) {
  set_map_mask(0x01);
  vga_plane_poke(0, 100, 0xF0);
  vga_read(100);
  set_graphics(GRAPHICS_BIT_MASK, 0x3C);
  vga_write(100, 0x0F);
  EXPECT_EQ(vga_plane_byte(0, 100), 0xCC); // bits 2..5 from the CPU byte, the rest from the latch
  set_graphics(GRAPHICS_BIT_MASK, 0xFF);
  set_graphics(GRAPHICS_DATA_ROTATE, 0x04); // rotate right by 4
  vga_write(101, 0x12);
  EXPECT_EQ(vga_plane_byte(0, 101), 0x21);
  set_graphics(GRAPHICS_DATA_ROTATE, 0x18); // XOR with the latch, no rotate
  vga_write(102, 0xFF);
  EXPECT_EQ(vga_plane_byte(0, 102), 0x0F); // latch F0h from offset 100
  set_graphics(GRAPHICS_DATA_ROTATE, 0x00);
  vga_write(103, 0x5A);
  EXPECT_EQ(vga_plane_byte(0, 103), 0x5A);
}

TEST_F(VgaRegisterChangesTest, SetResetReplacesTheByteOfEnabledPlanesOnly) {
  set_graphics(GRAPHICS_SET_RESET, 0x0A);
  set_graphics(GRAPHICS_ENABLE_SET_RESET, 0x0C);
  for (int plane = 0; plane < 4; ++plane) {
    set_map_mask(uint8_t(1 << plane));
    vga_write(200, 0x33);
  }
  EXPECT_EQ(vga_plane_byte(0, 200), 0x33);
  EXPECT_EQ(vga_plane_byte(1, 200), 0x33);
  EXPECT_EQ(vga_plane_byte(2, 200), 0x00); // Set/Reset bit 2 is 0
  EXPECT_EQ(vga_plane_byte(3, 200), 0xFF); // Set/Reset bit 3 is 1
  set_graphics(GRAPHICS_ENABLE_SET_RESET, 0x00);
  vga_write(201, 0x44);
  EXPECT_EQ(vga_plane_byte(3, 201), 0x44);
}

TEST_F(VgaRegisterChangesTest, WriteModesTwoAndThreeThenBackToPlainWrites) {
  set_graphics(GRAPHICS_MODE, 2);
  vga_write(300, 0x05); // colour 5: planes 0 and 2 all set
  EXPECT_EQ(vga_plane_byte(0, 300), 0xFF);
  EXPECT_EQ(vga_plane_byte(1, 300), 0x00);
  EXPECT_EQ(vga_plane_byte(2, 300), 0xFF);
  EXPECT_EQ(vga_plane_byte(3, 300), 0x00);

  set_graphics(GRAPHICS_MODE, 3);
  set_graphics(GRAPHICS_SET_RESET, 0x02);
  vga_read(301); // zero latches
  vga_write(301, 0xF0);
  EXPECT_EQ(vga_plane_byte(0, 301), 0x00);
  EXPECT_EQ(vga_plane_byte(1, 301), 0xF0);

  set_graphics(GRAPHICS_MODE, 0);
  set_map_mask(0x08);
  vga_write(302, 0x81);
  EXPECT_EQ(vga_plane_byte(3, 302), 0x81);
  EXPECT_EQ(vga_plane_byte(0, 302), 0x00);
}

TEST_F(VgaRegisterChangesTest, LatchedWritesFollowMapMaskAndModeChanges) {
  for (int plane = 0; plane < 4; ++plane) vga_plane_poke(plane, 41536, uint8_t(0x11 * (plane + 1)));
  set_graphics(GRAPHICS_MODE, 1);
  vga_read(41536);
  vga_write(400, 0);
  for (int plane = 0; plane < 4; ++plane) EXPECT_EQ(vga_plane_byte(plane, 400), 0x11 * (plane + 1));
  set_map_mask(0x04);
  vga_write(401, 0xEE);
  for (int plane = 0; plane < 4; ++plane)
    EXPECT_EQ(vga_plane_byte(plane, 401), plane == 2 ? 0x33 : 0);
  set_map_mask(0x0F);
  set_graphics(GRAPHICS_MODE, 0);
  vga_write(402, 0x77); // mode 0 again: the CPU byte, in all four planes
  for (int plane = 0; plane < 4; ++plane) EXPECT_EQ(vga_plane_byte(plane, 402), 0x77);
}

TEST_F(VgaRegisterChangesTest, DataGoesToTheLastIndexWritten) {
  set_map_mask(0x02);
  port_out(SEQUENCER_INDEX_PORT, 3); // Character Map Select
  port_out(SEQUENCER_DATA_PORT, 0x00);
  EXPECT_EQ(vga_map_mask(), 0x02);
  vga_write(500, 0x99);
  EXPECT_EQ(vga_plane_byte(1, 500), 0x99);
  EXPECT_EQ(vga_plane_byte(0, 500), 0x00);

  set_graphics(GRAPHICS_READ_MAP_SELECT, 1);
  port_out(GRAPHICS_INDEX_PORT, GRAPHICS_MISCELLANEOUS);
  port_out(GRAPHICS_DATA_PORT, 0x03);
  EXPECT_EQ(vga_read_map_select(), 1);
  EXPECT_EQ(vga_read(500), 0x99);
}

// Every register as a list of its fields, for comparing whole register sets.
std::vector<int> sequencer_fields() {
  const SequencerRegisters& s = sequencer();
  return {s.reset, s.clocking_mode, s.map_mask.planes, s.character_map, s.memory_mode};
}

std::vector<int> graphics_fields() {
  const GraphicsControllerRegisters& g = graphics_controller();
  return {g.set_reset.planes,
          g.enable_set_reset.planes,
          g.colour_compare.planes,
          g.data_rotate.rotate_count,
          g.data_rotate.function,
          g.read_map_select.plane,
          g.graphics_mode.write_mode,
          g.graphics_mode.read_mode,
          g.graphics_mode.odd_even,
          g.graphics_mode.shift_register,
          g.miscellaneous,
          g.colour_dont_care.planes,
          g.bit_mask};
}

// Mode 12h's values, then each data write reaching the register of its index alone, with the
// bits that register decodes; an index is decoded in three (Sequencer) or four bits, and an
// index with no register behind it takes nothing. Written from the last index down, so that a
// write reaching the next register too would show.
TEST_F(VgaRegisterChangesTest, EachDataWriteReachesItsIndexsRegisterAlone) {
  set_map_mask(0x05);
  set_graphics(GRAPHICS_MODE, 0x7B);
  vga_set_mode_12h();
  EXPECT_EQ(sequencer_fields(), (std::vector<int>{0x03, 0x01, 0x0F, 0x00, 0x06}));
  EXPECT_EQ(graphics_fields(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x05, 0x0F, 0xFF}));
  // The mode leaves both index registers at 0: a data write then reaches register 0.
  port_out(SEQUENCER_DATA_PORT, 0x01);
  port_out(GRAPHICS_DATA_PORT, 0x0A);
  EXPECT_EQ(sequencer_fields(), (std::vector<int>{0x01, 0x01, 0x0F, 0x00, 0x06}));
  EXPECT_EQ(graphics_fields(),
            (std::vector<int>{0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x05, 0x0F, 0xFF}));

  for (uint8_t index = 4; index != 0xFF; --index) {
    port_out(SEQUENCER_INDEX_PORT, static_cast<uint8_t>(index | 0x08));
    port_out(SEQUENCER_DATA_PORT, static_cast<uint8_t>(0xF0 + index));
  }
  for (uint8_t index = 5; index < 8; ++index) {
    port_out(SEQUENCER_INDEX_PORT, index);
    port_out(SEQUENCER_DATA_PORT, 0xEE);
  }
  EXPECT_EQ(sequencer_fields(), (std::vector<int>{0xF0, 0xF1, 0x02, 0xF3, 0xF4}));

  const uint8_t values[] = {0xF1, 0xE2, 0xD3, 0xEF, 0xC6, 0xFF, 0xA7, 0x9B, 0x88};
  for (uint8_t index = 8; index != 0xFF; --index) {
    port_out(GRAPHICS_INDEX_PORT, static_cast<uint8_t>(index | 0x10));
    port_out(GRAPHICS_DATA_PORT, values[index]);
  }
  for (uint8_t index = 9; index < 16; ++index) {
    port_out(GRAPHICS_INDEX_PORT, index);
    port_out(GRAPHICS_DATA_PORT, 0x11);
  }
  EXPECT_EQ(graphics_fields(), (std::vector<int>{0x01, 0x02, 0x03, 0x07, 0x01, 0x02, 0x03, 0x01,
                                                 0x01, 0x03, 0xA7, 0x0B, 0x88}));
}

TEST_F(VgaRegisterChangesTest, ColourCompareReadsThenPlaneReadsAgain) {
  vga_plane_poke(0, 600, 0xF0);
  vga_plane_poke(1, 600, 0xCC);
  set_graphics(GRAPHICS_COLOUR_COMPARE, 0x03);
  set_graphics(GRAPHICS_COLOUR_DONT_CARE, 0x03);
  set_graphics(GRAPHICS_MODE, 0x08); // read mode 1
  EXPECT_EQ(vga_read(600), 0xC0);    // pixels whose planes 0 and 1 are both set
  set_graphics(GRAPHICS_COLOUR_DONT_CARE, 0x01);
  EXPECT_EQ(vga_read(600), 0xF0);
  set_graphics(GRAPHICS_MODE, 0x00);
  set_graphics(GRAPHICS_READ_MAP_SELECT, 1);
  EXPECT_EQ(vga_read(600), 0xCC);
}

TEST_F(VgaRegisterChangesTest, GenerationMovesForLatchedAndPlaneWritesToTheScreenOnly) {
  set_graphics(GRAPHICS_MODE, 1);
  uint64_t before = vga_screen_generation();
  vga_read(41536);
  vga_write(41536 + 8, 0);
  EXPECT_EQ(vga_screen_generation(), before);
  vga_write(VGA_VISIBLE_BYTES - 1, 0);
  EXPECT_NE(vga_screen_generation(), before);

  set_graphics(GRAPHICS_MODE, 0);
  set_map_mask(0x04);
  before = vga_screen_generation();
  vga_write(50000, 1);
  EXPECT_EQ(vga_screen_generation(), before);
  vga_write(0, 1);
  EXPECT_NE(vga_screen_generation(), before);
}

} // namespace
