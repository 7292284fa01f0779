#pragma once
// The mouse buttons as a host hands them to the machine. The program sees buttons only
// through its mouse queries, which may come seldom (a pass of the main loop) compared with a
// quick click. Each change is queued and one is given per query, so that a press and its
// release arriving together still show the button down to one query.
#include <cstdint>
#include <deque>

namespace host {

class ButtonQueue {
public:
  // The buttons as the system's latest event leaves them (bit 0 left, 1 right, 2 middle).
  void set(uint16_t buttons);
  void press(uint16_t bit) { set(held_ | bit); }
  void release(uint16_t bit) { set(static_cast<uint16_t>(held_ & ~bit)); }
  // For a release the host cannot see (its window lost the focus or the mouse): all buttons
  // up. True when one was down, so that there is news for the machine.
  bool release_all();

  uint16_t held() const { return held_; }
  bool empty() const { return changes_.empty(); }
  // At a mouse query: the oldest change not yet given goes to the mouse driver.
  void deliver();

private:
  uint16_t held_ = 0;
  std::deque<uint16_t> changes_;
};

} // namespace host
