// The console's end events (Ctrl+C, Ctrl+Break, its window closed, logoff, shutdown) arrive on
// a thread of their own: it only notes the event and waits for the program's next poll to
// write the copy, then lets the system's own handling end the program as before.
#include <windows.h>

#include "host/unsaved_work.h"

namespace host {
namespace {

volatile LONG noted = 0;
HANDLE copy_written = nullptr;
// Longer than any poll's wait (window_wait.h) and a copy's write, short of the system's
// patience at a shutdown.
constexpr DWORD WAIT_FOR_COPY_MS = 3000;

BOOL WINAPI note_console_end(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      InterlockedExchange(&noted, static_cast<LONG>(event) + 1);
      WaitForSingleObject(copy_written, WAIT_FOR_COPY_MS);
      return FALSE;
    default:
      return FALSE;
  }
}

} // namespace

void watch_end_signals() {
  copy_written = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(note_console_end, TRUE);
}

unsigned long long coarse_clock_ms() { return GetTickCount64(); }

int noted_end_signal() { return static_cast<int>(InterlockedCompareExchange(&noted, 0, 0)); }

void end_by_signal(int) {
  SetEvent(copy_written);
  // The system ends the program once the handler returns; nothing more is edited meanwhile.
  for (;;) Sleep(INFINITE);
}

} // namespace host
