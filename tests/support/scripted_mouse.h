#pragma once
// A host that answers each mouse query with the next of a fixed list of readings, so a drag
// runs deterministically. Running out of readings ends the program (the editor would
// otherwise wait for ever), which fails the test with an uncaught ProgramEnd.
#include <cstdint>
#include <vector>

#include "support/script_host.h"

namespace tavix::test_support {

constexpr uint16_t NO_BUTTON = 0;
constexpr uint16_t LEFT_BUTTON = 1;
constexpr uint16_t RIGHT_BUTTON = 2;

struct MouseReading {
  int x = 0;
  int y = 0;
  uint16_t buttons = NO_BUTTON;
};

// Answers each mouse query with the next of a fixed list of readings.
class ScriptedMouse : public ScriptHost {
public:
  explicit ScriptedMouse(const std::vector<MouseReading>& readings) {
    for (const MouseReading& reading : readings) then(reading.x, reading.y, reading.buttons);
    end_when_spent = true;
  }

  size_t readings_used() const { return static_cast<size_t>(mouse_queries); }
};

// A right-button drag as the editor sees it: the press, the points passed, the release.
inline std::vector<MouseReading> right_drag(MouseReading press, std::vector<MouseReading> passed,
                                            MouseReading release) {
  std::vector<MouseReading> readings{{press.x, press.y, RIGHT_BUTTON}};
  for (const MouseReading& point : passed) readings.push_back({point.x, point.y, RIGHT_BUTTON});
  readings.push_back({release.x, release.y, NO_BUTTON});
  return readings;
}

} // namespace tavix::test_support
