// The interrupt 33h driver: reset, show/hide nesting, position, buttons and confinement.
#include <gtest/gtest.h>

#include "counting_host.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "support/editor_fixture.h"

namespace {

using namespace platform;

// Talks to the mouse driver as a DOS program would, by filling registers and raising the
// interrupt, with the function number in ax and its arguments in cx and dx. Here 0 resets, 1
// shows, 2 hides, 3 queries, 4 places the pointer, and 7 and 8 set the horizontal and vertical
// ranges. The mouse_host_ calls come from the other side, as the real mouse would. Both sides
// change one shared driver state, which the tests read back through a query or directly through
// mouse_state.
MouseRegisters call(uint16_t ax, uint16_t cx = 0, uint16_t dx = 0) {
  MouseRegisters in;
  in.ax = ax;
  in.cx = cx;
  in.dx = dx;
  return mouse_interrupt(in);
}

class MouseTest : public tavix::test_support::EditorTest {};

TEST_F(MouseTest, ResetReportsThePresentDriverAndItsStartState) {
  // Position, visibility and both ranges are first moved off their defaults, so the values checked
  // below can only come from the reset.
  mouse_host_move(5, 5);
  call(1);
  call(7, 100, 200);
  call(8, 50, 60);
  const MouseRegisters out = call(0);
  EXPECT_EQ(out.ax, 0xFFFF);
  EXPECT_EQ(out.bx, 3);
  const MouseState& state = mouse_state();
  EXPECT_EQ(state.hide_count, 1);
  EXPECT_FALSE(mouse_pointer_visible());
  EXPECT_EQ(state.x, 320);
  EXPECT_EQ(state.y, 240);
  EXPECT_EQ(state.xmin, 0);
  EXPECT_EQ(state.xmax, 639);
  EXPECT_EQ(state.ymin, 0);
  EXPECT_EQ(state.ymax, 479);
}

TEST_F(MouseTest, PowerOnHoldsNoButtonAndHidesThePointer) {
  machine_reset();
  const MouseRegisters out = call(3);
  EXPECT_EQ(out.bx, 0);
  EXPECT_EQ(out.cx, 320);
  EXPECT_EQ(out.dx, 240);
  EXPECT_FALSE(mouse_pointer_visible());
}

TEST_F(MouseTest, AnAbsentDriverAnswersResetWithZero) {
  mouse_set_present(false);
  EXPECT_EQ(call(0).ax, 0);
  // With no driver present, a show request leaves the pointer hidden.
  call(1);
  EXPECT_FALSE(mouse_pointer_visible());
  machine_reset();
  EXPECT_TRUE(mouse_state().present);
}

TEST_F(MouseTest, HideAndShowNest) {
  call(0);
  call(1);
  EXPECT_TRUE(mouse_pointer_visible());
  // From a hide count of 0, two hides make 2 and the inner show brings it back to 1, so the
  // pointer stays hidden until the outer show reaches 0.
  call(2); // outer routine hides
  call(2); // inner routine hides
  call(1); // inner routine shows
  EXPECT_FALSE(mouse_pointer_visible());
  call(1); // outer routine shows
  EXPECT_TRUE(mouse_pointer_visible());
  call(1); // an extra show does not bank a level
  // The count stayed at 0 through the extra show, so this single hide is enough.
  call(2);
  EXPECT_FALSE(mouse_pointer_visible());
}

TEST_F(MouseTest, QueryIsAPollAndReportsButtonsAndPosition) {
  tavix::test_support::CountingHost host;
  // The host changes the mouse during the poll, so the query must poll first and fill its
  // registers afterwards to report 17, 33 and 5.
  host.on_poll = [](int) {
    mouse_host_move(17, 33);
    mouse_host_buttons(5);
  };
  set_host(&host);
  const MouseRegisters out = call(3);
  EXPECT_EQ(host.polls[PollSource::MOUSE_QUERY], 1);
  EXPECT_EQ(out.bx, 5);
  EXPECT_EQ(out.cx, 17);
  EXPECT_EQ(out.dx, 33);
}

TEST_F(MouseTest, ConfinementHoldsForRangesPlacementAndHostMoves) {
  call(8, 479, 16); // given the wrong way round
  EXPECT_EQ(mouse_state().ymin, 16);
  EXPECT_EQ(mouse_state().ymax, 479);
  call(7, 8, 631);
  struct Case {
    const char* how;
    int x, y, want_x, want_y;
  };
  // The allowed area is now x 8 to 631 and y 16 to 479, and each axis is clamped by itself: -50,
  // 9999 ends at 8, 479, and 700, 5 at 631, 16.
  const Case cases[] = {{"host", 0, 0, 8, 16},       {"host", 639, 479, 631, 479},
                        {"host", -50, 9999, 8, 479}, {"place", 312, 232, 312, 232},
                        {"place", 0, 0, 8, 16},      {"place", 700, 5, 631, 16}};
  for (const Case& c : cases) {
    if (std::string(c.how) == "host") {
      mouse_host_move(c.x, c.y);
    } else {
      call(4, uint16_t(c.x), uint16_t(c.y));
    }
    const MouseRegisters out = call(3);
    EXPECT_EQ(out.cx, c.want_x) << c.how << " " << c.x << "," << c.y;
    EXPECT_EQ(out.dx, c.want_y) << c.how << " " << c.x << "," << c.y;
  }
}

// Ranges reaching off the screen, negative ones among them (the registers are signed), are
// cut to the screen.
TEST_F(MouseTest, RangesOffTheScreenAreCutToIt) {
  // As a signed register 0xFFF0 is -16, which is cut to 0, while 5000 is cut to 639.
  call(7, 0xFFF0, 5000);
  call(8, 0x8000, 0x7FFF);
  EXPECT_EQ(mouse_state().xmin, 0);
  EXPECT_EQ(mouse_state().xmax, 639);
  EXPECT_EQ(mouse_state().ymin, 0);
  EXPECT_EQ(mouse_state().ymax, 479);
  // Both ends lie beyond the right edge and are cut to 639, leaving a range one column wide rather
  // than an empty one.
  call(7, 700, 640);
  // 0xFFFF is -1, so this range is also given the wrong way round: 480 is cut to 479, -1 to 0, and
  // the ends are put in order.
  call(8, 480, 0xFFFF);
  EXPECT_EQ(mouse_state().xmin, 639);
  EXPECT_EQ(mouse_state().xmax, 639);
  EXPECT_EQ(mouse_state().ymin, 0);
  EXPECT_EQ(mouse_state().ymax, 479);
  EXPECT_EQ(call(3).cx, 639);
  call(8, 0xFFF0, 0xFFF8);
  EXPECT_EQ(mouse_state().ymin, 0);
  EXPECT_EQ(mouse_state().ymax, 0);
}

TEST_F(MouseTest, ANewRangeMovesThePointerInsideAtOnce) {
  mouse_host_move(600, 10);
  call(7, 0, 319);
  call(8, 16, 479);
  // Read from the state without a query in between, so the move from 600 to 319 must have happened
  // when the range was set.
  EXPECT_EQ(mouse_state().x, 319);
  EXPECT_EQ(mouse_state().y, 16);
  call(7, 50, 50);
  EXPECT_EQ(mouse_state().x, 50);
}

} // namespace
