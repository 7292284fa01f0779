// A loop that takes its input keeps the host from waiting; one that leaves it alone lets the
// host wait again after a few polls instead of spinning.
#include <gtest/gtest.h>

#include "host/input_uptake.h"

namespace {

using host::InputUptake;

TEST(InputUptakeTest, KeysAreTakenWhileTheLoopReadsThemAndNotWhenItStopped) {
  InputUptake uptake;
  EXPECT_FALSE(uptake.keys_taken()) << "nothing has come in yet";
  uptake.poll(1000, true, false, true); // a burst of keys arrives at a mouse query
  EXPECT_TRUE(uptake.keys_taken());
  // A main loop: a mouse query, then a key read that takes one key, over and over.
  size_t left = 1000;
  for (int pass = 0; pass < 500; ++pass) {
    uptake.poll(left, false, false, true);
    EXPECT_TRUE(uptake.keys_taken()) << "pass " << pass;
    uptake.poll(left--, false, false, false);
  }
  // A loop that reads only the mouse, the rest of the keys left in the buffer.
  int polls = 0;
  while (uptake.keys_taken() && polls < 10 * InputUptake::RECENT_POLLS) {
    uptake.poll(left, false, false, true);
    ++polls;
  }
  EXPECT_EQ(polls, InputUptake::RECENT_POLLS + 1)
      << "the first of them still sees the last key read";
  uptake.poll(left + 1, true, false, true); // a key pressed now counts as taken again
  EXPECT_TRUE(uptake.keys_taken());
}

TEST(InputUptakeTest, ButtonChangesAreTakenWhileTheLoopQueriesTheMouse) {
  InputUptake uptake;
  uptake.poll(0, false, true, false); // a click comes in at a key read
  EXPECT_TRUE(uptake.buttons_taken());
  int polls = 0;
  while (uptake.buttons_taken() && polls < 10 * InputUptake::RECENT_POLLS) {
    uptake.poll(0, false, false, false); // a loop waiting for a key
    ++polls;
  }
  EXPECT_EQ(polls, InputUptake::RECENT_POLLS);
  uptake.poll(0, false, false, true);
  EXPECT_TRUE(uptake.buttons_taken());
}

} // namespace
