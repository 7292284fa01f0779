#pragma once
// What a window host shows, apart from the windowing calls that show it: a frame is the
// screen with the editor's pointer drawn over it, made when something it shows changed and
// no sooner than the display can show it.
#include <cstdint>
#include <optional>
#include <vector>

#include "host/frame_pacing.h"
#include "host/pointer_overlay.h"
#include "platform/screen.h"

namespace host {

class WindowFrame {
public:
  WindowFrame();

  // The refresh rate of the window's display (host/frame_pacing.h); 0 or 1 (what systems
  // report when they do not know) keeps the usual 60 Hz.
  void set_refresh_rate(int hz) { pacing_.set_refresh_rate(hz); }
  // The window must show a frame again though the screen did not change (it was uncovered,
  // the pointer left it).
  void invalidate() { dirty_ = true; }

  // The frame to show now, or nullptr when it would show what the last one showed or the
  // last one is too recent. The pointer, and under it the brush's outline, are drawn while
  // the program shows the pointer and the system's pointer is over the window (both at once
  // would show two pointers).
  const uint32_t* due(uint64_t now_ms, bool pointer_inside);
  // How long until due() gives a frame, for a host that waits for input meanwhile: 0 when
  // one is due now, nothing when the screen shows what the last frame showed.
  std::optional<uint64_t> ms_until_due(uint64_t now_ms, bool pointer_inside) const;
  // The last frame made, for a repaint.
  const uint32_t* pixels() const { return frame_.data(); }

private:
  bool changed(bool pointer_inside) const;

  platform::RgbScreen screen_;
  std::vector<uint32_t> frame_;
  FramePacing pacing_;
  uint64_t shown_generation_ = 0;
  bool made_once_ = false;
  bool dirty_ = true;
  bool shown_pointer_ = false;
  int shown_x_ = -1, shown_y_ = -1;
  std::optional<OutlineBox> shown_outline_;
};

} // namespace host
