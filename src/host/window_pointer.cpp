/*
 * Tells the program's pointer moves from the user's by remembering the machine's last seen
 * position.
 */
#include "host/window_pointer.h"

#include "platform/mouse.h"

namespace host {
namespace {

ScreenPoint driver_position() {
  const platform::MouseState& mouse = platform::mouse_state();
  return {mouse.x, mouse.y};
}

} // namespace

WindowPointer::WindowPointer() : driver_(driver_position()) {}

void WindowPointer::move(int x, int y) {
  platform::mouse_host_move(x, y);
  // Read back, since a confinement may have altered x and y; otherwise that would pass for a
  // program move.
  driver_ = driver_position();
}

std::optional<ScreenPoint> WindowPointer::moved_by_program() {
  const ScreenPoint now = driver_position();
  if (now.x == driver_.x && now.y == driver_.y) return std::nullopt;
  driver_ = now;
  return now;
}

} // namespace host
