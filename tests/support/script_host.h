#pragma once
// A test front-end: each mouse query takes the next scripted pointer state (the last one
// stays, or with end_when_spent the program ends), each wait for a key can be answered by a
// callback. A run that keeps polling after its script is spent ends the program, so a missed
// exit fails the test instead of hanging.
#include <cstdint>
#include <deque>
#include <functional>

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"

namespace tavix::test_support {

constexpr uint16_t LEFT = 1;
constexpr uint16_t RIGHT = 2;

class ScriptHost : public platform::Host {
public:
  struct Pointer {
    int x = 0;
    int y = 0;
    uint16_t buttons = 0;
  };

  ScriptHost() { platform::set_host(this); }
  ~ScriptHost() override { platform::set_host(nullptr); }

  ScriptHost& then(int x, int y, uint16_t buttons = 0) {
    pointers.push_back({x, y, buttons});
    return *this;
  }

  void poll(platform::PollSource source) override {
    if (on_poll) on_poll(source);
    if (source == platform::PollSource::MOUSE_QUERY) {
      if (pointers.empty() && end_when_spent) platform::end_program(99);
      ++mouse_queries;
      if (!pointers.empty()) {
        const Pointer next = pointers.front();
        pointers.pop_front();
        platform::mouse_host_move(next.x, next.y);
        platform::mouse_host_buttons(next.buttons);
        return;
      }
    }
    if (source == platform::PollSource::WAIT_KEY_READ && platform::keyboard_pending() == 0 &&
        on_key_wait) {
      on_key_wait();
      return;
    }
    if (pointers.empty() && ++idle_polls > idle_limit) {
      ADD_FAILURE() << "the run kept polling after its script was spent";
      platform::end_program(99);
    }
  }

  std::deque<Pointer> pointers;
  std::function<void()> on_key_wait;                 // should push a key
  std::function<void(platform::PollSource)> on_poll; // sees every poll first
  int mouse_queries = 0;
  int idle_polls = 0;
  int idle_limit = 10000;
  bool end_when_spent = false; // a mouse query past the script ends the program at once
};

} // namespace tavix::test_support
