/*
 * Queues each change as a whole button mask and hands the masks on oldest first, while held_
 * already shows the newest.
 */
#include "host/button_queue.h"

#include "platform/mouse.h"

namespace host {

void ButtonQueue::set(uint16_t buttons) {
  held_ = buttons;
  changes_.push_back(buttons);
}

bool ButtonQueue::release_all() {
  if (held_ == 0) return false;
  set(0);
  return true;
}

void ButtonQueue::deliver() {
  if (changes_.empty()) return;
  platform::mouse_host_buttons(changes_.front());
  changes_.pop_front();
}

} // namespace host
