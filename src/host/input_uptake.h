#pragma once
// Whether the program's loop of the moment takes the input that waits for it, for a host that
// must not wait for events while it does, nor spin while it does not: a loop that reads only
// the mouse leaves keys in the buffer, one that reads only keys leaves button changes queued.
// Input counts as taken while the loop took a key (or queried the mouse) within the last
// RECENT_POLLS polls, or that input came in that recently.
#include <cstddef>

namespace host {

class InputUptake {
public:
  static constexpr int RECENT_POLLS = 64;

  // At each poll, after the host handed the machine what came in: keys_pending as the keyboard
  // buffer stands now, whether keys or button changes came in, whether this poll is a mouse
  // query. Button changes a mouse query gives out count as queried.
  void poll(size_t keys_pending, bool keys_came, bool buttons_came, bool mouse_query);
  // Whether waiting now would hold up keys or button changes the loop is taking.
  bool keys_taken() const { return polls_since_key_ < RECENT_POLLS; }
  bool buttons_taken() const { return polls_since_mouse_ < RECENT_POLLS; }

private:
  size_t keys_left_ = 0; // the buffer as the last poll left it
  int polls_since_key_ = RECENT_POLLS;
  int polls_since_mouse_ = RECENT_POLLS;
};

} // namespace host
