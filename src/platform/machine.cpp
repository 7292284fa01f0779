// The machine as a whole: which host feeds it, how the program ends, and power-on.
#include "platform/machine.h"

#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/outside.h"
#include "platform/screen.h"
#include "platform/vga.h"

namespace platform {

namespace {
// Not owned; null means polls deliver nothing.
Host* installed_host = nullptr;
} // namespace

void set_host(Host* host) { installed_host = host; }
Host* current_host() { return installed_host; }

void poll(PollSource source) {
  if (installed_host) installed_host->poll(source);
}

void end_program(int status) { throw ProgramEnd{status}; }

int run_with_host(Host& host, const std::function<void()>& program) {
  // The destructor removes the host on a plain return and on a ProgramEnd alike; it sets null, not
  // the host installed before.
  struct Installed {
    explicit Installed(Host& host) { set_host(&host); }
    ~Installed() { set_host(nullptr); }
  } installed(host);
  try {
    program();
  } catch (const ProgramEnd& end) {
    return end.status;
  }
  return 0;
}

void end_program_if_input_impossible() {
  // Callers look for a waiting key first, so keys pushed beforehand are still read without a host.
  if (!installed_host) end_program(END_STATUS_NO_INPUT);
}

void machine_reset() {
  vga_set_mode_12h();
  text_locate(1, 1);
  keyboard_clear();
  // Replaces the whole mouse state, so a driver marked absent is present again.
  mouse_power_on();
  file_close_all();
  clear_handed_file();
}

} // namespace platform
