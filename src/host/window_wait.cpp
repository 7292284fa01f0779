#include "host/window_wait.h"

#include <algorithm>
#include <optional>

#include "platform/keyboard.h"

namespace host {

uint32_t WindowWait::after_poll(platform::PollSource source, bool news, bool buttons_queued,
                                const WindowFrame& frame, uint64_t now_ms, bool pointer_inside) {
  const platform::PollSource previous = last_source_;
  last_source_ = source;
  if (news || buttons_queued) return 0;
  // Keys in the buffer are waiting for the program while it also reads the keyboard (a mouse
  // query between two key reads, as a pass of the main loop makes). A loop that only queries
  // the mouse (a drag) leaves them where they are, and must not spin meanwhile.
  const bool reads_keys = source != platform::PollSource::MouseQuery ||
                          previous != platform::PollSource::MouseQuery;
  if (reads_keys && platform::keyboard_pending() > 0) return 0;
  const std::optional<uint64_t> frame_in = frame.ms_until_due(now_ms, pointer_inside);
  if (frame_in) return static_cast<uint32_t>(std::min<uint64_t>(*frame_in, MAX_IDLE_WAIT_MS));
  return MAX_IDLE_WAIT_MS;
}

} // namespace host
