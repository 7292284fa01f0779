// Stands in for the window host in builds without SDL2.
#include <iostream>

#include "host/start_dialogs_console.h"
#include "host/window.h"

namespace host {

// Without a window there is nobody to ask: the message goes to stderr.
std::unique_ptr<StartDialogs> make_start_dialogs() {
  return std::make_unique<ConsoleStartDialogs>();
}
bool start_keys_ask_again() { return false; }

bool window_available() { return false; }

int run_window(const WindowRun&, const std::function<void()>&) {
  std::cerr << "tavix-edit: this build has no window; use --headless --script FILE\n";
  return NO_WINDOW;
}

} // namespace host
