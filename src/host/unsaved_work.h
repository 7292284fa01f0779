#pragma once
// What every host does for the unsaved level (editor/level/recovery_copy.h): keeps its recovery
// copy while it polls, writes it at once when the program is asked to end (a terminate,
// hang-up or interrupt signal, the end of the desktop session, the page being hidden) and at
// every end of a run, the user's own included (the copy is gone then when the user chose so).
#include <functional>

#include "platform/machine.h"

namespace host {

// Notes the end signals (terminate, hang-up, interrupt; on Windows also the console's close,
// logoff and shutdown) instead of ending at once, so that the next poll writes the copy first.
// For the program, never a test: installed once, before the editor starts.
void watch_end_signals();

// Each poll of a host calls this first: a noted end signal writes the copy and then ends the
// program as that signal ends it; otherwise the copy is kept (at most once a second).
void unsaved_work_poll();

// The copy, written now: the session or the page is going away.
void unsaved_work_save_now();

// platform::run_with_host, with the copy written when the program ends in any way (an end
// status, a script that ran out, an exception on its way out).
int run_keeping_unsaved_work(platform::Host& host, const std::function<void()>& program);

// The system's part (unsaved_work_posix.cpp, unsaved_work_win32.cpp): the signal noted, or 0.
int noted_end_signal();
// A steady clock in milliseconds, cheap to read and good to a few of them.
unsigned long long coarse_clock_ms();
// Ends the program as the noted signal would have ended it; the copy is written by then.
[[noreturn]] void end_by_signal(int signal_number);

} // namespace host
