#pragma once
// A host that answers each mouse query with the next of a fixed list of readings, so a drag
// runs deterministically. Running out of readings ends the program (the editor would
// otherwise wait for ever), which fails the test with an uncaught ProgramEnd.
#include <cstdint>
#include <vector>

#include "platform/machine.h"
#include "platform/mouse.h"

namespace tavix::testing {

constexpr uint16_t NO_BUTTON = 0;
constexpr uint16_t LEFT_BUTTON = 1;
constexpr uint16_t RIGHT_BUTTON = 2;

struct MouseReading {
  int x = 0;
  int y = 0;
  uint16_t buttons = NO_BUTTON;
};

class ScriptedMouse : public platform::Host {
public:
  explicit ScriptedMouse(std::vector<MouseReading> readings) : readings_(std::move(readings)) {
    platform::set_host(this);
  }
  ~ScriptedMouse() override { platform::set_host(nullptr); }

  void poll(platform::PollSource source) override {
    if (source != platform::PollSource::MouseQuery) return;
    if (next_ == readings_.size()) platform::end_program(99);
    const MouseReading& reading = readings_[next_++];
    platform::mouse_host_move(reading.x, reading.y);
    platform::mouse_host_buttons(reading.buttons);
  }

  size_t readings_used() const { return next_; }

private:
  std::vector<MouseReading> readings_;
  size_t next_ = 0;
};

// A right-button drag as the editor sees it: the press, the points passed, the release.
inline std::vector<MouseReading> right_drag(MouseReading press, std::vector<MouseReading> passed,
                                            MouseReading release) {
  std::vector<MouseReading> readings{{press.x, press.y, RIGHT_BUTTON}};
  for (const MouseReading& point : passed) readings.push_back({point.x, point.y, RIGHT_BUTTON});
  readings.push_back({release.x, release.y, NO_BUTTON});
  return readings;
}

} // namespace tavix::testing
