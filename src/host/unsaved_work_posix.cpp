// The end signals are only noted in the handler (nothing else there is safe in a signal);
// the host's next poll, at most a wait's length later (window_wait.h), writes the copy.
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <iterator>

#include "host/unsaved_work.h"

namespace host {
namespace {

constexpr int END_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};
volatile sig_atomic_t noted = 0;

extern "C" void note_end_signal(int signal_number) { noted = signal_number; }

} // namespace

void watch_end_signals() {
  for (const int signal_number : END_SIGNALS) {
    struct sigaction current {};
    // A signal the user's shell set to be ignored (nohup) stays ignored.
    if (::sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
      continue;
    struct sigaction noting {};
    noting.sa_handler = note_end_signal;
    sigemptyset(&noting.sa_mask);
    noting.sa_flags = SA_RESTART;
    ::sigaction(signal_number, &noting, nullptr);
  }
}

int noted_end_signal() { return noted; }

unsigned long long coarse_clock_ms() {
  timespec now{};
#ifdef CLOCK_MONOTONIC_COARSE
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
#else
  ::clock_gettime(CLOCK_MONOTONIC, &now);
#endif
  return static_cast<unsigned long long>(now.tv_sec) * 1000u +
         static_cast<unsigned long long>(now.tv_nsec) / 1000000u;
}

void end_by_signal(int signal_number) {
  struct sigaction usual {};
  usual.sa_handler = SIG_DFL;
  sigemptyset(&usual.sa_mask);
  ::sigaction(signal_number, &usual, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal_number);
  std::_Exit(128 + signal_number); // not reached: the signal ends the program
}

} // namespace host
