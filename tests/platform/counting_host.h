#pragma once
// A test host that counts polls per source and can push keys on a given poll.
#include <functional>
#include <map>

#include "platform/machine.h"

namespace tavix::test_support {

class CountingHost : public platform::Host {
public:
  void poll(platform::PollSource source) override {
    ++polls[source];
    ++total;
    if (on_poll) on_poll(total);
  }
  std::map<platform::PollSource, int> polls;
  int total = 0;
  std::function<void(int poll_number)> on_poll; // poll_number counts from 1
};

} // namespace tavix::test_support
