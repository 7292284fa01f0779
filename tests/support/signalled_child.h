#pragma once
// A child process that works until a signal ends it: for what a program leaves behind when
// it is terminated, interrupted or hung up in the middle of writing.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace tavix::test_support {

// Runs `work` (which never returns) in a child with the signal at its default action; once
// `started()` holds and `delay` has passed, sends the signal. Succeeds when the signal ended it.
inline testing::AssertionResult end_child_by_signal(int signal_number,
                                                    std::chrono::milliseconds delay,
                                                    const std::function<bool()>& started,
                                                    const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child < 0) return testing::AssertionFailure() << "no child process";
  if (child == 0) {
    ::signal(signal_number, SIG_DFL);
    work();
    ::_exit(1);
  }
  while (!started()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(delay);
  ::kill(child, signal_number);
  int status = 0;
  if (::waitpid(child, &status, 0) != child)
    return testing::AssertionFailure() << "the child was lost";
  if (!WIFSIGNALED(status) || WTERMSIG(status) != signal_number)
    return testing::AssertionFailure() << "the child ended otherwise (status " << status << ")";
  return testing::AssertionSuccess();
}

} // namespace tavix::test_support
