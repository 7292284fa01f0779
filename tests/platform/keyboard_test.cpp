// Keyboard buffer semantics and the polls each read makes.
#include <stdexcept>

#include <gtest/gtest.h>

#include "counting_host.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "support/editor_fixture.h"

namespace {

using namespace platform;
using tavix::test_support::CountingHost;

// Runs the keyboard buffer against a counting host, which stands for the outside world: a read
// polls the host, and the host may push keys during that poll. The tests check both the key
// returned and the number of polls, since a program waiting for input depends on each. The host is
// a fixture member registered by pointer, so it must stay registered no longer than the fixture
// lives. The MachineTest cases cover the same host link without the fixture, together with how a
// program's end becomes a status.
class KeyboardTest : public tavix::test_support::EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    set_host(&host);
  }
  CountingHost host;
};

TEST_F(KeyboardTest, InkeyGivesNothingACharacterOrZeroAndScanCode) {
  EXPECT_EQ(keyboard_inkey(), "");
  keyboard_push('a');
  keyboard_push(0, SCAN_F1);
  keyboard_push('\r', 0x1C);
  EXPECT_EQ(keyboard_pending(), 3u);
  EXPECT_EQ(keyboard_inkey(), "a");
  // A key with character 0 comes back as two characters, the null and the scan code. The length 2
  // is needed because the literal starts with a null.
  EXPECT_EQ(keyboard_inkey(), std::string("\0\x3B", 2));
  EXPECT_EQ(keyboard_inkey(), "\r");
  EXPECT_EQ(keyboard_inkey(), "");
  // Five inkey calls were made, and the two that found nothing polled as well.
  EXPECT_EQ(host.polls[PollSource::KEYBOARD_READ], 5);
}

TEST_F(KeyboardTest, AKeyPushedDuringThePollIsReadByThatCall) {
  // Passes only if the poll comes before the look at the buffer.
  host.on_poll = [](int) { keyboard_push('x'); };
  EXPECT_EQ(keyboard_inkey(), "x");
}

TEST_F(KeyboardTest, WaitKeyPollsUntilAKeyArrivesAndConsumesIt) {
  host.on_poll = [](int poll_number) {
    if (poll_number == 4) keyboard_push('q');
  };
  keyboard_wait_key();
  EXPECT_EQ(host.polls[PollSource::WAIT_KEY_READ], 4);
  EXPECT_EQ(keyboard_pending(), 0u);
}

TEST_F(KeyboardTest, WaitKeyTakesOnlyOneOfSeveralWaitingKeys) {
  keyboard_push('1');
  keyboard_push('2');
  keyboard_wait_key();
  // One poll is made even though keys were already waiting.
  EXPECT_EQ(host.polls[PollSource::WAIT_KEY_READ], 1);
  EXPECT_EQ(keyboard_inkey(), "2");
}

TEST_F(KeyboardTest, WaitingWithNoHostAndNoKeyEndsTheRunInsteadOfHanging) {
  set_host(nullptr);
  try {
    keyboard_wait_key();
    // FAIL leaves the test body at once, so the part after the catch runs only when the exception
    // came.
    FAIL() << "returned without a key";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, END_STATUS_NO_INPUT);
  }
  keyboard_push('k');
  keyboard_wait_key(); // a waiting key is still taken without a host
  EXPECT_EQ(keyboard_pending(), 0u);
}

TEST_F(KeyboardTest, MachineResetEmptiesTheBufferAndKeepsTheHost) {
  keyboard_push('z');
  machine_reset();
  EXPECT_EQ(keyboard_pending(), 0u);
  EXPECT_EQ(current_host(), &host);
}

TEST(MachineTest, PollWithoutHostDoesNothingAndEndProgramThrowsItsStatus) {
  set_host(nullptr);
  poll(PollSource::MOUSE_QUERY);
  try {
    end_program(7);
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 7);
  }
}

// Every host's entry: the program's end status, 0 when it returns, and the host removed
// again whatever way the program leaves.
TEST(MachineTest, RunWithHostGivesTheEndStatusAndRemovesTheHostAfterwards) {
  tavix::test_support::CountingHost host;
  EXPECT_EQ(run_with_host(host,
                          [&] {
                            EXPECT_EQ(current_host(), &host);
                            end_program(5);
                          }),
            5);
  EXPECT_EQ(current_host(), nullptr);
  EXPECT_EQ(run_with_host(host, [] {}), 0);
  // Only a ProgramEnd is turned into a status; any other exception passes through to the caller,
  // with the host still removed on the way.
  EXPECT_THROW(run_with_host(host, [] { throw std::runtime_error("not an end"); }),
               std::runtime_error);
  EXPECT_EQ(current_host(), nullptr);
}

} // namespace
