#include "editor/pickers/tile_picker.h"

#include "editor/base/mouse_interface.h"
#include "editor/editing/brush.h"
#include "graphics/tile_store.h"
#include "model/globals.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/vga.h"
#include "support/brush_contents.h"
#include "support/editor_fixture.h"
#include "support/scripted_mouse.h"

namespace tavix::test_support {
namespace {

struct Picker {
  void (*select)();
  int16_t top, bottom; // the pointer range the main loop sets for it
};
const Picker SOLID{SELECTTILES, 40, 440};
const Picker MASKED{SELECTMASKTILES, 106, 302};

uint16_t solid(int tile) { return static_cast<uint16_t>(8 * tile); }
uint16_t masked(int tile) { return static_cast<uint16_t>(16000 + 40 * tile); }

class TilePickerTest : public EditorTest {
protected:
  static void pick(const Picker& picker, std::vector<MouseReading> readings) {
    HORIZRANGE(160, 480);
    VERTRANGE(picker.top, picker.bottom);
    // The picker returns once every button is up: one more reading after the drag's release.
    readings.push_back({readings.back().x, readings.back().y, NO_BUTTON});
    ScriptedMouse mouse(std::move(readings));
    picker.select();
  }
  // One byte of the tile store in one plane: row `row` of a tile at `store`.
  static void poke_tile_row(uint32_t store, int tile, int row, int plane, uint8_t bits) {
    platform::vga_plane_poke(plane, store + 8 * tile + row, bits);
  }
};

TEST_F(TilePickerTest, FillsTheBrushWithTheTilesInsideTheRoundedSelection) {
  struct Case {
    const char* name;
    Picker picker;
    std::vector<MouseReading> readings;
    int columns, rows;
    std::function<uint16_t(int row, int column)> value;
  };
  // Left clicks and readings without a button come before the right press and change nothing.
  const std::vector<MouseReading> waiting{{300, 200, LEFT_BUTTON}, {310, 210, NO_BUTTON}};
  auto after_waiting = [&](std::vector<MouseReading> drag) {
    std::vector<MouseReading> readings = waiting;
    readings.insert(readings.end(), drag.begin(), drag.end());
    return readings;
  };
  const Case cases[] = {
      {"one tile", SOLID, after_waiting(right_drag({171, 53}, {}, {173, 54})), 1, 1,
       [](int, int) { return solid(41); }},
      {"whole grid", SOLID, right_drag({160, 40}, {{300, 300}}, {480, 440}), 40, 50,
       [](int r, int c) { return solid(40 * r + c); }},
      {"right to left, bottom to top", SOLID, right_drag({200, 100}, {}, {170, 60}), 3, 4,
       [](int r, int c) { return solid(40 * (3 + r) + 2 + c); }},
      {"zero width", SOLID, right_drag({168, 50}, {}, {168, 60}), 0, 0, nullptr},
      {"zero height on the bottom edge", SOLID, right_drag({200, 440}, {}, {230, 440}), 0, 0,
       nullptr},
      {"one masked tile", MASKED, after_waiting(right_drag({165, 110}, {}, {165, 110})), 1, 1,
       [](int, int) { return masked(0); }},
      {"masked rows 0 to 24 from the pointer limits", MASKED,
       right_drag({165, 106}, {}, {175, 302}), 2, 25,
       [](int r, int c) { return masked(40 * r + c); }},
      {"masked zero height", MASKED, right_drag({170, 112}, {}, {180, 112}), 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store_buffer_block(2, 2, [](int, int) { return uint16_t{8}; }); // the old brush
    pick(c.picker, c.readings);
    EXPECT_EQ(BUFFER, brush_layout(c.columns, c.rows, c.value));
  }
}

// A left button held when the drag ends would stamp the new brush at once in the main
// loop: the picker returns only when it is up.
TEST_F(TilePickerTest, ReturnsOnlyWhenTheLeftButtonIsUpAgain) {
  for (const Picker& picker : {SOLID, MASKED}) {
    HORIZRANGE(160, 480);
    VERTRANGE(picker.top, picker.bottom);
    ScriptedMouse mouse({{200, 200, RIGHT_BUTTON},
                         {210, 210, RIGHT_BUTTON | LEFT_BUTTON},
                         {210, 210, LEFT_BUTTON},
                         {210, 210, LEFT_BUTTON},
                         {212, 212, NO_BUTTON}});
    picker.select();
    EXPECT_EQ(mouse.readings_used(), 5u);
    EXPECT_EQ(platform::mouse_state().buttons, NO_BUTTON);
  }
}

TEST_F(TilePickerTest, WholeGridBrushEndsWithTheLastTileInRowFortyNine) {
  pick(SOLID, right_drag({160, 40}, {}, {480, 440}));
  EXPECT_EQ(BUFFER[5831], solid(1960));
  EXPECT_EQ(BUFFER[5831 + 39], solid(1999));
  EXPECT_EQ(BUFFER[5831 + 40], -1);
  EXPECT_EQ(brush_rows().size(), 50u);
}

TEST_F(TilePickerTest, KeysPressedMeanwhileStayForTheMainLoop) {
  platform::keyboard_push('q');
  platform::keyboard_push(0, platform::SCAN_DOWN);
  pick(MASKED, right_drag({200, 200}, {}, {220, 210}));
  EXPECT_EQ(platform::keyboard_pending(), 2u);
}

TEST_F(TilePickerTest, GridsAreCopiedFromTheTileStoreAndLeaveWriteModeZero) {
  poke_tile_row(SOLID_STORE, 41, 0, 0, 0xFF);   // colour 1 on row 0 of tile 41
  poke_tile_row(SOLID_STORE, 1999, 7, 3, 0x01); // colour 8 on the last pixel of the last tile
  poke_tile_row(MASKED_STORE, 3, 7, 2, 0xFF);   // colour 4 on row 7 of masked tile 3
  poke_tile_row(MASKED_STORE, 999, 7, 1, 0x01); // colour 2 on the last pixel of the last one

  DRAWTILES();
  EXPECT_EQ(pixel(168, 48), 1);
  EXPECT_EQ(pixel(175, 48), 1);
  EXPECT_EQ(pixel(176, 48), 0);
  EXPECT_EQ(pixel(479, 439), 8);
  EXPECT_EQ(platform::vga_write_mode(), 0);
  EXPECT_EQ(platform::vga_map_mask(), 0x0F);

  DRAWMASKTILES();
  EXPECT_EQ(pixel(184, 111), 4);
  EXPECT_EQ(pixel(191, 111), 4);
  EXPECT_EQ(pixel(479, 303), 2);
  EXPECT_EQ(pixel(479, 304), 0);
  EXPECT_EQ(platform::vga_write_mode(), 0);
  EXPECT_EQ(TILEID, 999);
}

TEST_F(TilePickerTest, TheLastSelectionRectangleStaysOverTheGrid) {
  pick(SOLID, right_drag({171, 53}, {{200, 90}}, {173, 54}));
  // Outlines (168,48)-(176,56), (169,49)-(175,55), (170,50)-(174,54) in colour 5.
  EXPECT_EQ(pixel(168, 52), 5);
  EXPECT_EQ(pixel(170, 52), 5);
  EXPECT_EQ(pixel(176, 52), 5);
  EXPECT_EQ(pixel(172, 52), 0);
  EXPECT_EQ(pixel(200, 70), 0) << "the larger rectangle drawn earlier was wiped";
}

} // namespace
} // namespace tavix::test_support
