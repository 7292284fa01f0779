#include "host/window_wait.h"

#include <algorithm>
#include <optional>

#include "platform/keyboard.h"

namespace host {

uint32_t WindowWait::after_poll(platform::PollSource source, bool news, bool buttons_queued,
                                const WindowFrame& frame, uint64_t now_ms, bool pointer_inside) {
  // The system's events do not say which input they brought, so new input of any kind counts
  // as keys and buttons that came.
  uptake_.poll(platform::keyboard_pending(), news, news,
               source == platform::PollSource::MOUSE_QUERY);
  if (news) return 0;
  // Input waits for the program while the loop of the moment takes it. A loop that leaves it
  // where it is (keys in a drag, which only queries the mouse; a click while a prompt reads
  // only keys) must not spin meanwhile.
  if ((platform::keyboard_pending() > 0 && uptake_.keys_taken()) ||
      (buttons_queued && uptake_.buttons_taken()))
    return 0;
  const std::optional<uint64_t> frame_in = frame.ms_until_due(now_ms, pointer_inside);
  if (frame_in) return static_cast<uint32_t>(std::min<uint64_t>(*frame_in, MAX_IDLE_WAIT_MS));
  return MAX_IDLE_WAIT_MS;
}

} // namespace host
