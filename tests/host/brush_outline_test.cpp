// The brush's outline as the window hosts draw it: where it sits for a pointer and an
// outline, the frames it is drawn into (and never video memory), a screenshot that asks for
// it, and the remembered choice of "V".
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "editor/base/mouse_interface.h"
#include "host/outline_setting.h"
#include "host/pointer_overlay.h"
#include "host/window_frame.h"
#include "model/globals.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/vga.h"
#include "support/editor_fixture.h"

namespace {

using host::OutlineBox;

// The request and the on/off switch are globals of the editor that the host code reads. SetUp
// switches the outline on, so a test only has to ask for a box.
class BrushOutlineTest : public tavix::test_support::EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    tavix::brush_outline_on = true;
  }
  // The editor asks for a box of w x h pixels from (dx, dy) off the pointer's cell.
  static void ask(int dx, int dy, int w, int h) {
    tavix::brush_outline = tavix::BrushOutline{true, dx, dy, w, h};
  }
};

// The pointer is rounded down to its 8-pixel cell, the offset is added, and the result is cut to
// the view, x 0 to 639 and y 16 to 479. For the actor above its cell, (20, 20) gives cell (16, 16)
// and a box from (8, 0) to y 23, of which the 8 rows from 16 on remain. A box that merely touches
// an edge has nothing left and counts as none.
TEST_F(BrushOutlineTest, BoxSitsOnThePointersCellCutToTheView) {
  const struct {
    const char* what;
    tavix::BrushOutline outline;
    int x, y;
    std::optional<OutlineBox> box;
  } cases[] = {
      {"3 x 2 cells on the pointer's cell",
       {true, 0, 0, 24, 16},
       100,
       100,
       OutlineBox{96, 96, 24, 16}},
      {"a cell's own top-left pixel", {true, 0, 0, 24, 16}, 96, 96, OutlineBox{96, 96, 24, 16}},
      {"the view's top-left pixel", {true, 0, 0, 24, 16}, 0, 16, OutlineBox{0, 16, 24, 16}},
      {"cut at the right and bottom", {true, 0, 0, 24, 16}, 630, 475, OutlineBox{624, 472, 16, 8}},
      {"an actor's box above its cell, cut at the view's top",
       {true, -8, -16, 16, 24},
       20,
       20,
       OutlineBox{8, 16, 16, 8}},
      {"an actor's box reaching left of the screen",
       {true, -16, 0, 24, 8},
       3,
       200,
       OutlineBox{0, 200, 8, 8}},
      {"pointer on the text line", {true, 0, 0, 24, 16}, 100, 10, std::nullopt},
      {"an actor's box wholly above the view", {true, 0, -32, 16, 8}, 20, 20, std::nullopt},
      {"an actor's box ending at the view's top", {true, 0, -16, 16, 16}, 20, 20, std::nullopt},
      {"an actor's box ending at the screen's left", {true, -16, 0, 16, 8}, 3, 200, std::nullopt},
      {"an actor's box wholly right of the view", {true, 24, 0, 16, 8}, 630, 200, std::nullopt},
      {"nothing asked", {false, 0, 0, 24, 16}, 100, 100, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tavix::brush_outline = c.outline;
    EXPECT_EQ(host::brush_outline_box(c.x, c.y), c.box);
  }
  ask(0, 0, 24, 16);
  // The request stays as it was; the switch alone must be enough to suppress the box.
  tavix::brush_outline_on = false;
  EXPECT_EQ(host::brush_outline_box(100, 100), std::nullopt) << "V has it off";
}

TEST_F(BrushOutlineTest, DrawnIntoTheFrameAsOnePixelRectangleNeverIntoVideoMemory) {
  ask(0, 0, 24, 16);
  tavix::SHOWCURSOR();
  platform::mouse_host_move(100, 100);
  std::vector<uint8_t> memory_before(640 * 480);
  // Memory and generation are taken before the first frame is made, to be compared once it has
  // been drawn.
  platform::screen_to_indexed(memory_before.data());
  const uint64_t generation = platform::vga_screen_generation();

  host::WindowFrame frame;
  const uint32_t* shown = frame.due(0, true);
  ASSERT_NE(shown, nullptr);
  // Captures shown by reference, so after each later call of due it reads the newest frame. That
  // is why each new pointer is asserted non-null before at is used.
  const auto at = [&](int x, int y) { return shown[y * 640 + x]; };
  EXPECT_EQ(host::BRUSH_OUTLINE_COLOUR, platform::DEFAULT_PALETTE[14]) << "the screen's own yellow";
  // The rectangle from (96, 96) to (119, 111); the pointer's arrow covers its top-left part.
  for (int x = 112; x <= 119; ++x) {
    EXPECT_EQ(at(x, 96), host::BRUSH_OUTLINE_COLOUR) << x;
    EXPECT_EQ(at(x, 111), host::BRUSH_OUTLINE_COLOUR) << x;
  }
  // The corners at y 96 and 111 were covered by the loop over the two rows.
  for (int y = 97; y <= 110; ++y) EXPECT_EQ(at(119, y), host::BRUSH_OUTLINE_COLOUR) << y;
  EXPECT_NE(at(118, 100), host::BRUSH_OUTLINE_COLOUR) << "one pixel wide, hollow";
  EXPECT_NE(at(120, 96), host::BRUSH_OUTLINE_COLOUR);

  std::vector<uint8_t> memory_after(640 * 480);
  platform::screen_to_indexed(memory_after.data());
  EXPECT_EQ(memory_after, memory_before);
  EXPECT_EQ(platform::vga_screen_generation(), generation) << "video memory untouched";

  // The outline alone changing makes a new frame; the same outline again does not.
  EXPECT_EQ(frame.due(100, true), nullptr);
  // The box shrinks to (96, 96) to (103, 103), so the old right side at x 119 must be gone.
  ask(0, 0, 8, 8);
  shown = frame.due(200, true);
  ASSERT_NE(shown, nullptr) << "a new brush makes a frame";
  EXPECT_NE(at(119, 100), host::BRUSH_OUTLINE_COLOUR);
  tavix::brush_outline_on = false;
  shown = frame.due(300, true);
  ASSERT_NE(shown, nullptr) << "V makes a frame";
  // The bottom-right corner of the 8 x 8 box, 96 + 8 - 1 = 103, which was yellow while the outline
  // was on.
  EXPECT_NE(at(103, 103), host::BRUSH_OUTLINE_COLOUR);
  tavix::brush_outline_on = true;
  // With the outline on again but false passed for the pointer, the frame must still come out
  // without a box.
  ASSERT_NE(frame.due(400, false), nullptr);
  EXPECT_NE(frame.pixels()[103 * 640 + 103], host::BRUSH_OUTLINE_COLOUR)
      << "not drawn where the pointer is not";
}

// Cut at the screen's edges, the outline's sides lie on the screen's outermost pixels.
TEST_F(BrushOutlineTest, CutAtTheScreensEdgesItsSidesAreOnTheOutermostPixels) {
  // The box is cut first and its sides are drawn afterwards. In the first case it would span x -8
  // to 15; cut, its left side is at 0 instead of being lost off the screen.
  const struct {
    const char* what;
    int dx, dy, x, y;
    int left, top, right, bottom; // the pixels its sides are on
  } cases[] = {
      {"at the left", -8, 0, 3, 200, 0, 200, 15, 215},
      {"at the right and the bottom", 0, 0, 630, 475, 624, 472, 639, 479},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ask(c.dx, c.dy, 24, 16);
    // Zero everywhere, so a pixel inside the box that is still 0 was not drawn on. Drawing
    // straight into this buffer also keeps the pointer's arrow out of the way, and all four sides
    // can be checked in full.
    std::vector<uint32_t> frame(640 * 480, 0);
    host::draw_brush_outline(frame.data(), 640, 480, c.x, c.y);
    const auto at = [&](int x, int y) { return frame[size_t(y) * 640 + x]; };
    for (int y = c.top; y <= c.bottom; ++y) {
      EXPECT_EQ(at(c.left, y), host::BRUSH_OUTLINE_COLOUR) << y;
      EXPECT_EQ(at(c.right, y), host::BRUSH_OUTLINE_COLOUR) << y;
    }
    for (int x = c.left; x <= c.right; ++x) {
      EXPECT_EQ(at(x, c.top), host::BRUSH_OUTLINE_COLOUR) << x;
      EXPECT_EQ(at(x, c.bottom), host::BRUSH_OUTLINE_COLOUR) << x;
    }
    EXPECT_EQ(at(c.left + 1, c.top + 1), 0u) << "hollow";
  }
}

TEST_F(BrushOutlineTest, ChoiceOfVIsAppliedOnceTheEditorStartedAndWrittenWhenChanged) {
  const std::filesystem::path file = dir() / "config" / "brush-outline";
  // Reads the file afresh on each call and gives an empty string when there is none.
  const auto text = [&] {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
  };
  {
    // An empty VERSION marks an editor that has not started, and follow leaves the file alone
    // until it is set. The first follow after that applies the stored choice, or keeps the current
    // one if there is no file; later ones write the file when the switch has changed.
    host::OutlineSetting setting(file);
    tavix::brush_outline_on = false; // as before start-up
    setting.follow();
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing written before the editor started";
    tavix::VERSION = "1.0";
    tavix::brush_outline_on = true;
    setting.follow();
    EXPECT_TRUE(tavix::brush_outline_on) << "no file: on";
    // A change after the start, as pressing V would make it, so this follow writes the file.
    tavix::brush_outline_on = false;
    setting.follow();
    EXPECT_EQ(text(), "off");
  }
  {
    // The next start: the start question polls before the editor has set up its state.
    tavix::VERSION.clear();
    // A new object stands for the new run, so the choice can reach it only through the file.
    host::OutlineSetting setting(file);
    tavix::brush_outline_on = false;
    // The switch is off here merely because the editor has not set it yet. Were this follow to
    // count as the first, the start value set below would look like a change by the user and
    // overwrite the stored choice.
    setting.follow();
    tavix::VERSION = "1.0";
    tavix::brush_outline_on = true; // the editor's start value
    setting.follow();
    EXPECT_FALSE(tavix::brush_outline_on) << "the choice of last time";
    EXPECT_EQ(text(), "off");
    // With the file gone, a needless write would show up as the file coming back.
    std::filesystem::remove(file);
    setting.follow();
    EXPECT_FALSE(std::filesystem::exists(file)) << "written only when the choice changes";
    tavix::brush_outline_on = true;
    setting.follow();
    EXPECT_EQ(text(), "on");
  }
}

} // namespace
