/*
 * Builds a window's picture from the converted screen, the brush's outline and the pointer, laid
 * over each other in that order. What the last frame showed is recorded, and comparing against it,
 * together with the pacing, decides both whether a frame is due and how long a host may wait.
 */
#include "host/window_frame.h"

#include <algorithm>

#include "host/pointer_overlay.h"
#include "platform/mouse.h"
#include "platform/vga.h"

namespace host {

WindowFrame::WindowFrame()
    : frame_(static_cast<size_t>(platform::SCREEN_WIDTH) * platform::SCREEN_HEIGHT) {}

bool WindowFrame::changed(bool pointer_inside) const {
  const platform::MouseState& mouse = platform::mouse_state();
  const bool pointer_shown = platform::mouse_pointer_visible() && pointer_inside;
  // A hidden pointer may move without calling for a frame.
  const bool pointer_changed = pointer_shown != shown_pointer_ ||
                               (pointer_shown && (mouse.x != shown_x_ || mouse.y != shown_y_));
  // The outline changes with the editor's mode, brush and V though the pointer stays.
  const bool outline_changed =
      pointer_shown && !(brush_outline_box(mouse.x, mouse.y) == shown_outline_);
  return dirty_ || platform::vga_screen_generation() != shown_generation_ || pointer_changed ||
         outline_changed;
}

std::optional<uint64_t> WindowFrame::ms_until_due(uint64_t now_ms, bool pointer_inside) const {
  if (!changed(pointer_inside)) return std::nullopt;
  return pacing_.ms_until_next(now_ms);
}

const uint32_t* WindowFrame::due(uint64_t now_ms, bool pointer_inside) {
  // No value (nothing changed) and a wait above 0 (too early) both differ from 0, so both end
  // here.
  if (ms_until_due(now_ms, pointer_inside) != uint64_t{0}) return nullptr;

  const platform::MouseState& mouse = platform::mouse_state();
  const bool pointer_shown = platform::mouse_pointer_visible() && pointer_inside;
  const uint64_t generation = platform::vga_screen_generation();

  // shown_generation_ starts at 0, so made_once_ has the first frame converted even if the
  // screen's generation is 0 too.
  if (generation != shown_generation_ || !made_once_) {
    screen_.refresh(); // converts only the rows that changed
    shown_generation_ = generation;
  }
  // The overlays go onto a copy: screen_ stays without them, so a pointer move needs no new
  // conversion and leaves no old pointer behind.
  std::copy(screen_.pixels(), screen_.pixels() + frame_.size(), frame_.begin());
  shown_outline_ = pointer_shown ? brush_outline_box(mouse.x, mouse.y) : std::nullopt;
  if (pointer_shown) {
    draw_brush_outline(frame_.data(), platform::SCREEN_WIDTH, platform::SCREEN_HEIGHT, mouse.x,
                       mouse.y);
    draw_pointer(frame_.data(), platform::SCREEN_WIDTH, platform::SCREEN_HEIGHT, mouse.x, mouse.y);
  }

  shown_pointer_ = pointer_shown;
  shown_x_ = mouse.x;
  shown_y_ = mouse.y;
  dirty_ = false;
  made_once_ = true;
  pacing_.shown(now_ms);
  return frame_.data();
}

} // namespace host
