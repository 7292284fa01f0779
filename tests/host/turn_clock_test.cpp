// A busy host reads its clock only now and then, yet still hands the browser its turn nearly
// on time, however fast or slow its polls come.
#include <gtest/gtest.h>

#include <cmath>

#include "host/turn_clock.h"

namespace {

using host::TurnClock;

constexpr double INTERVAL_MS = 16;

// A program whose polls come poll_ms apart on a clock counting in steps of resolution_ms.
struct BusyLoop {
  explicit BusyLoop(double poll, double resolution = 0)
      : poll_ms(poll), resolution_ms(resolution) {}

  double poll_ms;
  double resolution_ms;
  double now_ms = 0;
  int reads = 0;
  TurnClock clock;

  double read() {
    ++reads;
    return resolution_ms > 0 ? std::floor(now_ms / resolution_ms) * resolution_ms : now_ms;
  }
  // Polls until a turn is due; the time it came (infinity when none came in a million polls).
  double until_turn() {
    for (int poll = 0; poll < 1000000; ++poll) {
      now_ms += poll_ms;
      if (clock.due(INTERVAL_MS, [this] { return read(); })) return now_ms;
    }
    return INFINITY;
  }
};

TEST(TurnClockTest, ReadsTheClockAboutEveryQuarterMillisecondButNotAtEveryQuickPoll) {
  struct Case {
    const char* pace;
    double poll_ms, resolution_ms;
    int polls_between_reads;
  };
  for (const Case& c : {
           Case{"quick polls", 0.002, 0, TurnClock::MOST_POLLS_UNTIMED},
           Case{"quick polls, a coarse clock", 0.002, 0.1, TurnClock::MOST_POLLS_UNTIMED},
           Case{"polls a tenth of a millisecond apart", 0.1, 0, 2},
           Case{"polls a millisecond apart", 1, 0, 1},
       }) {
    BusyLoop run{c.poll_ms, c.resolution_ms};
    run.clock.turn_taken(0);
    const double turn_ms = run.until_turn();
    EXPECT_EQ(run.clock.polls_between_reads(), c.polls_between_reads) << c.pace;
    EXPECT_GE(turn_ms, INTERVAL_MS) << c.pace;
    // Late by at most the polls between two reads (and the clock's step).
    EXPECT_LE(turn_ms, INTERVAL_MS + c.polls_between_reads * c.poll_ms + c.resolution_ms) << c.pace;
    const int polls = static_cast<int>(std::lround(turn_ms / c.poll_ms));
    EXPECT_LE(run.reads, polls / c.polls_between_reads + 2) << c.pace;
  }
}

TEST(TurnClockTest, ALoopThatSlowsDownIsLateOnceByAtMostEightPolls) {
  BusyLoop run{0.002};
  run.clock.turn_taken(0);
  const double quick_turn_ms = run.until_turn();
  run.clock.turn_taken(quick_turn_ms);
  ASSERT_EQ(run.clock.polls_between_reads(), TurnClock::MOST_POLLS_UNTIMED);
  // Each poll takes 5 ms from here on: the clock is looked at again within the polls the quick
  // pace allowed, and from then on at every poll.
  run.poll_ms = 5;
  const double slow_turn_ms = run.until_turn();
  EXPECT_LE(slow_turn_ms - quick_turn_ms, TurnClock::MOST_POLLS_UNTIMED * run.poll_ms + 1e-9);
  EXPECT_EQ(run.clock.polls_between_reads(), 1);
  run.clock.turn_taken(slow_turn_ms);
  EXPECT_LE(run.until_turn() - slow_turn_ms, INTERVAL_MS + run.poll_ms)
      << "on time once the pace is known";
}

// Before the browser's first turn the clock is looked at the first busy poll, and the pace it
// finds there sets how many polls go by before the next look.
TEST(TurnClockTest, AFreshClockLooksAtTheFirstBusyPoll) {
  const struct {
    double poll_ms;
    bool due;
    int polls_between_reads;
  } cases[] = {
      {0.002, false, TurnClock::MOST_POLLS_UNTIMED},
      {0.1, false, 2},
      {1, false, 1},
      {INTERVAL_MS, true, 1},
  };
  for (const auto& c : cases) {
    BusyLoop run{c.poll_ms};
    run.now_ms = c.poll_ms;
    EXPECT_EQ(run.clock.due(INTERVAL_MS, [&run] { return run.read(); }), c.due) << c.poll_ms;
    EXPECT_EQ(run.reads, 1) << c.poll_ms;
    EXPECT_EQ(run.clock.polls_between_reads(), c.polls_between_reads) << c.poll_ms;
  }
}

} // namespace
