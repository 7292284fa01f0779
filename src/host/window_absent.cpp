// Stands in for the window host in builds without SDL2.
#include <iostream>

#include "host/window.h"

namespace host {

bool window_available() { return false; }

int run_window(const WindowRun&, const std::function<void()>&) {
  std::cerr << "tavix-edit: this build has no window; use --headless --script FILE\n";
  return 2;
}

} // namespace host
