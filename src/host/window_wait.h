#pragma once
// When a window host may wait for the system instead of going back to the program, and for
// how long. The program polls in loops, so a poll that returns at once when nothing happened
// spins a core; one that waits too long delays input the program has yet to read, or a frame.
#include <cstdint>

#include "host/input_uptake.h"
#include "host/window_frame.h"
#include "platform/machine.h"

namespace host {

// The longest wait, even with nothing to show: the windowing system hands some changes (the
// loss of the focus among them) over only at a later look at its queue.
constexpr uint32_t MAX_IDLE_WAIT_MS = 100;

class WindowWait {
public:
  // Called once per poll, after the poll's own work. `news`: the machine got new input since
  // the last poll (in it, or in the wait after the last one); `buttons_queued`: button changes
  // wait for the next mouse query. The milliseconds the host may wait for the system's next
  // event; 0: go back to the program at once.
  uint32_t after_poll(platform::PollSource source, bool news, bool buttons_queued,
                      const WindowFrame& frame, uint64_t now_ms, bool pointer_inside);

private:
  InputUptake uptake_;
};

} // namespace host
