// What the window hosts keep between polls, without a window: the frames they show, the
// button changes they hand over one per mouse query, the system's pointer following the
// program's, and how long an idle poll waits for the system.
#include <gtest/gtest.h>

#include "editor/base/mouse_interface.h"
#include "host/button_queue.h"
#include "host/pointer_overlay.h"
#include "host/window_frame.h"
#include "host/window_pointer.h"
#include "host/window_wait.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/vga.h"
#include "support/editor_fixture.h"

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLACK = 0x000000;

uint32_t at(const uint32_t* frame, int x, int y) { return frame[y * platform::SCREEN_WIDTH + x]; }

// Some pixel of the arrow whose tip is at (x, y) shows over the black screen.
bool pointer_at(const uint32_t* frame, int x, int y) {
  for (int row = y; row < y + host::POINTER_HEIGHT; ++row)
    for (int column = x; column < x + host::POINTER_WIDTH; ++column)
      if (at(frame, column, row) != BLACK) return true;
  return false;
}

class WindowStateTest : public tavix::test_support::EditorTest {};

TEST_F(WindowStateTest, FrameIsMadeWhenTheScreenChangesAndNoSoonerThanTheDisplayShowsIt) {
  host::WindowFrame frame; // 60 Hz: 16.7 ms apart
  ASSERT_NE(frame.due(1000, false), nullptr) << "the first poll shows the screen";
  platform::draw_rectangle(10, 20, 30, 40, 15);
  EXPECT_EQ(frame.due(1005, false), nullptr);
  EXPECT_EQ(frame.due(1016, false), nullptr) << "16 ms after the last frame";
  const uint32_t* shown = frame.due(1017, false);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(at(shown, 10, 20), WHITE);
  EXPECT_EQ(at(shown, 30, 40), WHITE);
  EXPECT_EQ(at(shown, 11, 21), BLACK);
  EXPECT_EQ(frame.pixels(), shown) << "a repaint shows the last frame";
  EXPECT_EQ(frame.due(2000, false), nullptr) << "nothing changed";

  frame.invalidate(); // uncovered: the same screen again
  EXPECT_NE(frame.due(3000, false), nullptr);
  EXPECT_EQ(frame.due(4000, false), nullptr);
}

// A host whose screen changes all the time, over one second of a fake clock from the first
// frame on: polled every millisecond, or waking only when the frame says the next is due.
// The frames it shows, counted.
int frames_in_a_second(host::WindowFrame& frame, uint64_t start_ms, bool woken_when_due) {
  int frames = 0;
  for (uint64_t now = start_ms; now < start_ms + 1000;) {
    platform::draw_rectangle(0, 0, 5, 5, static_cast<uint8_t>(now % 16));
    frame.invalidate(); // the same colour as the last frame's counts as a change too
    if (frame.due(now, false)) ++frames;
    const std::optional<uint64_t> wait = frame.ms_until_due(now, false);
    now += woken_when_due && wait && *wait > 0 ? *wait : 1;
  }
  return frames;
}

TEST_F(WindowStateTest, FramesComeAtTheRateOfTheWindowsDisplay) {
  const struct {
    int reported_hz; // what the system says of the display
    int frames;      // a second of a screen changing all the time
  } cases[] = {
      {60, 60}, {75, 75},   {144, 144}, {165, 165}, {240, 240}, {30, 30},
      {59, 59}, {120, 120}, {2, 2},     {0, 60},    {1, 60}}; // 0 and 1: the system does not know
  for (const bool woken_when_due : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.reported_hz << " Hz, "
                                      << (woken_when_due ? "woken when due" : "polled every ms"));
      host::WindowFrame frame;
      frame.set_refresh_rate(c.reported_hz);
      EXPECT_EQ(frames_in_a_second(frame, 5000, woken_when_due), c.frames);
      EXPECT_EQ(frames_in_a_second(frame, 6000, woken_when_due), c.frames) << "the next second";
    }
  }
}

TEST_F(WindowStateTest, FramesFollowTheRateOfTheDisplayTheWindowMovesTo) {
  host::WindowFrame frame;
  frame.set_refresh_rate(60);
  EXPECT_EQ(frames_in_a_second(frame, 0, false), 60);
  // Moved to a 144 Hz display: the first second there may add the refresh that had begun
  // when the window came, the next has the display's own count.
  frame.set_refresh_rate(144);
  EXPECT_LE(frames_in_a_second(frame, 1000, false), 145);
  EXPECT_EQ(frames_in_a_second(frame, 2000, false), 144);
  frame.set_refresh_rate(0); // on to one whose rate the system does not know
  EXPECT_LE(frames_in_a_second(frame, 3000, true), 61);
  EXPECT_EQ(frames_in_a_second(frame, 4000, true), 60);

  // The first frame after a move waits one refresh of the new display after the last one.
  host::WindowFrame moved;
  ASSERT_NE(moved.due(100, false), nullptr);
  moved.set_refresh_rate(75); // 13.3 ms
  moved.invalidate();
  EXPECT_EQ(moved.ms_until_due(105, false), uint64_t{9});
  EXPECT_EQ(moved.due(113, false), nullptr);
  EXPECT_NE(moved.due(114, false), nullptr);

  // A move to another display of the same rate keeps the refreshes where they were: at 60 Hz
  // from a first frame at 100 ms, the frame after one at 130 comes at 134, not a whole
  // refresh after the last.
  host::WindowFrame same;
  same.set_refresh_rate(60);
  ASSERT_NE(same.due(100, false), nullptr);
  same.invalidate();
  ASSERT_NE(same.due(130, false), nullptr);
  same.set_refresh_rate(60);
  same.invalidate();
  EXPECT_EQ(same.ms_until_due(131, false), uint64_t{3});
}

TEST_F(WindowStateTest, IdlePollWaitsForTheSystemUntilTheNextFrameAndNoLongerThanInputAllows) {
  using platform::PollSource;
  // The input came at a poll of the loop before (`previous`), followed by `polls_after` more of
  // its polls with nothing new; then the poll looked at.
  constexpr int LONG_AGO = host::InputUptake::RECENT_POLLS;
  const struct {
    const char* what;
    PollSource previous, source;
    int polls_after;
    bool news, buttons_queued, key_pending, screen_changed;
    uint32_t wait_ms;
  } cases[] = {
      {"nothing happened, nothing to show", PollSource::KEYBOARD_READ, PollSource::MOUSE_QUERY, 0,
       false, false, false, false, host::MAX_IDLE_WAIT_MS},
      {"the screen changed 6 ms after the last frame", PollSource::KEYBOARD_READ,
       PollSource::MOUSE_QUERY, 0, false, false, false, true, 11},
      {"the poll gave new input", PollSource::KEYBOARD_READ, PollSource::KEYBOARD_READ, 0, true,
       false, false, false, 0},
      {"a button change waits for the next query", PollSource::MOUSE_QUERY,
       PollSource::KEYBOARD_READ, 0, false, true, false, false, 0},
      {"a key waits for the key read", PollSource::MOUSE_QUERY, PollSource::KEYBOARD_READ, 0, false,
       false, true, false, 0},
      {"a key waits for the main loop's next key read", PollSource::KEYBOARD_READ,
       PollSource::MOUSE_QUERY, 0, false, false, true, false, 0},
      {"a key left alone by a loop that only queries the mouse", PollSource::MOUSE_QUERY,
       PollSource::MOUSE_QUERY, LONG_AGO, false, false, true, false, host::MAX_IDLE_WAIT_MS},
      {"a click left alone by a prompt that only reads keys", PollSource::WAIT_KEY_READ,
       PollSource::WAIT_KEY_READ, LONG_AGO, false, true, false, false, host::MAX_IDLE_WAIT_MS},
  };
  for (const auto& c : cases) {
    platform::keyboard_clear();
    host::WindowFrame frame; // 60 Hz: the next frame from 1017 ms on
    ASSERT_NE(frame.due(1000, false), nullptr);
    if (c.screen_changed) platform::draw_rectangle(0, 0, 5, 5, 15);
    if (c.key_pending) platform::keyboard_push('e');
    host::WindowWait wait;
    wait.after_poll(c.previous, true, c.buttons_queued, frame, 1000, false);
    for (int i = 0; i < c.polls_after; ++i)
      wait.after_poll(c.previous, false, c.buttons_queued, frame, 1000, false);
    EXPECT_EQ(wait.after_poll(c.source, c.news, c.buttons_queued, frame, 1006, false), c.wait_ms)
        << c.what;
  }
}

TEST_F(WindowStateTest, PointerIsDrawnOnlyWhileShownAndOverTheWindow) {
  host::WindowFrame frame;
  platform::mouse_host_move(100, 200);
  const uint32_t* shown = frame.due(0, true);
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(pointer_at(shown, 100, 200)) << "hidden after reset";

  tavix::SHOWCURSOR();
  shown = frame.due(100, true);
  ASSERT_NE(shown, nullptr) << "showing the pointer alone makes a frame";
  EXPECT_TRUE(pointer_at(shown, 100, 200));

  platform::mouse_host_move(300, 200);
  shown = frame.due(200, true);
  ASSERT_NE(shown, nullptr) << "moving it alone makes a frame";
  EXPECT_FALSE(pointer_at(shown, 100, 200));
  EXPECT_TRUE(pointer_at(shown, 300, 200));
  EXPECT_EQ(frame.due(250, true), nullptr) << "nothing moved";
  platform::mouse_host_move(300, 260);
  shown = frame.due(300, true);
  ASSERT_NE(shown, nullptr) << "a move down alone makes a frame";
  EXPECT_TRUE(pointer_at(shown, 300, 260));

  shown = frame.due(400, false); // the system's pointer left the window
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(pointer_at(shown, 300, 260));
  platform::mouse_host_move(500, 100);
  EXPECT_EQ(frame.due(500, false), nullptr) << "moving a pointer not drawn changes nothing";
}

TEST_F(WindowStateTest, ButtonChangesReachTheDriverOnePerQuery) {
  host::ButtonQueue buttons;
  EXPECT_FALSE(buttons.release_all()) << "none was down";
  EXPECT_TRUE(buttons.empty());

  buttons.press(1); // a quick click, both events before the next query
  buttons.release(1);
  buttons.press(2);
  EXPECT_EQ(buttons.held(), 2);
  const uint16_t seen[] = {1, 0, 2};
  for (const uint16_t expected : seen) {
    buttons.deliver();
    EXPECT_EQ(platform::mouse_state().buttons, expected);
  }
  EXPECT_TRUE(buttons.empty());
  buttons.deliver(); // nothing new: the driver keeps what it has
  EXPECT_EQ(platform::mouse_state().buttons, 2);

  EXPECT_TRUE(buttons.release_all()); // the window lost the focus with the right button down
  EXPECT_EQ(buttons.held(), 0);
  buttons.deliver();
  EXPECT_EQ(platform::mouse_state().buttons, 0);
}

TEST_F(WindowStateTest, SystemPointerFollowsOnlyWhatTheProgramMoved) {
  host::WindowPointer pointer;
  pointer.move(50, 60);
  EXPECT_EQ(platform::mouse_state().x, 50);
  EXPECT_FALSE(pointer.moved_by_program()) << "the user's own movement";

  tavix::MOVECURSOR(13, 26); // the program places the pointer on a text cell
  std::optional<host::ScreenPoint> to = pointer.moved_by_program();
  ASSERT_TRUE(to);
  EXPECT_EQ(to->x, 200);
  EXPECT_EQ(to->y, 96);
  EXPECT_FALSE(pointer.moved_by_program()) << "followed once";

  tavix::HORIZRANGE(0, 120); // a confinement that holds the pointer back
  to = pointer.moved_by_program();
  ASSERT_TRUE(to);
  EXPECT_EQ(to->x, 120);

  pointer.move(400, 60); // held back by the confinement, but the user may leave the window
  EXPECT_EQ(platform::mouse_state().x, 120);
  EXPECT_FALSE(pointer.moved_by_program());
}

} // namespace
