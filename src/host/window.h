#pragma once
// The window host: the emulated screen in a desktop window, the real keyboard and mouse
// as the machine's. Built only when SDL2 is available.
#include <functional>

namespace host {

struct WindowRun {
  int scale = 0;     // 0: the largest whole factor that fits the display, at least 1
  bool mouse = true; // false: the driver's reset reports no mouse
};

bool window_available();

// The exit status when no window could be opened (no display, say): the program never ran,
// and why is on stderr.
constexpr int NO_WINDOW = 2;

// Runs `program` with this host; the exit status it ended with, NO_WINDOW when no window could
// be opened. The machine should already be reset and its directory set.
int run_window(const WindowRun& run, const std::function<void()>& program);

} // namespace host
