#pragma once
// When a window host may show its next frame: at most one a refresh of the display, at the
// display's own rate. The refreshes are counted from the first frame on, 1000 / rate ms each
// (not rounded to the millisecond clock), so that a screen changing all the time gets as many
// frames a second as the display shows, neither more (pictures it never shows) nor fewer.
#include <cstdint>

namespace host {

class FramePacing {
public:
  // What systems report when they do not know the rate: 0 or 1. The usual 60 Hz then.
  static constexpr int UNKNOWN_RATE_HZ = 60;

  // The rate of the display the window is on, asked when the window opens and again when it
  // moves to another display. A new rate counts the refreshes from the last frame on.
  void set_refresh_rate(int hz);

  // How long until the next frame may be shown: 0 when now.
  uint64_t ms_until_next(uint64_t now_ms) const;
  // A frame was shown at now_ms.
  void shown(uint64_t now_ms);

private:
  // The refresh now_ms falls in, counted from origin_ms_.
  uint64_t refresh_at(uint64_t now_ms) const;

  int hz_ = UNKNOWN_RATE_HZ;
  bool shown_once_ = false;
  uint64_t origin_ms_ = 0;     // the start of refresh 0
  uint64_t shown_refresh_ = 0; // the refresh of the last frame
  uint64_t last_ms_ = 0;       // when the last frame was shown
};

} // namespace host
