#include "host/input_uptake.h"

#include <algorithm>

namespace host {

void InputUptake::poll(size_t keys_pending, bool keys_came, bool buttons_came, bool mouse_query) {
  // Fewer keys than the last poll left, with none pushed since, or new ones: the count starts
  // again. The buffer is read between polls, so the drop shows at the next one.
  const bool key_read = keys_pending < keys_left_;
  polls_since_key_ = key_read || keys_came ? 0 : std::min(polls_since_key_ + 1, RECENT_POLLS);
  polls_since_mouse_ =
      mouse_query || buttons_came ? 0 : std::min(polls_since_mouse_ + 1, RECENT_POLLS);
  keys_left_ = keys_pending;
}

} // namespace host
