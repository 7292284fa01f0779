// The interrupt 33h mouse driver: pointer position, buttons, confinement and the show/hide
// level. The host moves the pointer and draws it from mouse_state().
#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/vga.h"

namespace platform {

namespace {

constexpr uint16_t DRIVER_PRESENT = 0xFFFF;
constexpr uint16_t BUTTON_COUNT = 3;

MouseState state;

void hold_inside_confinement() {
  state.x = std::clamp(state.x, state.xmin, state.xmax);
  state.y = std::clamp(state.y, state.ymin, state.ymax);
}

// A range from two register values, in either order, kept on the screen.
std::pair<int, int> confinement_range(uint16_t first, uint16_t second, int screen_size) {
  int low = static_cast<int16_t>(first);
  int high = static_cast<int16_t>(second);
  if (low > high) std::swap(low, high);
  return {std::clamp(low, 0, screen_size - 1), std::clamp(high, 0, screen_size - 1)};
}

void reset_driver() {
  state.hide_count = 1;
  state.xmin = 0;
  state.xmax = SCREEN_WIDTH - 1;
  state.ymin = 0;
  state.ymax = SCREEN_HEIGHT - 1;
  state.x = SCREEN_WIDTH / 2;
  state.y = SCREEN_HEIGHT / 2;
}

} // namespace

MouseRegisters mouse_interrupt(MouseRegisters in) {
  MouseRegisters out = in;
  if (!state.present) {
    // No driver behind the vector: nothing answers, a reset reads back 0.
    if (in.ax == 0) out.ax = 0;
    return out;
  }
  switch (in.ax) {
    case 0:
      reset_driver();
      out.ax = DRIVER_PRESENT;
      out.bx = BUTTON_COUNT;
      break;
    case 1:
      state.hide_count = std::max(0, state.hide_count - 1);
      break;
    case 2:
      ++state.hide_count;
      break;
    case 3:
      poll(PollSource::MOUSE_QUERY);
      out.bx = state.buttons;
      out.cx = static_cast<uint16_t>(state.x);
      out.dx = static_cast<uint16_t>(state.y);
      break;
    case 4:
      state.x = static_cast<int16_t>(in.cx);
      state.y = static_cast<int16_t>(in.dx);
      hold_inside_confinement();
      break;
    case 7:
      std::tie(state.xmin, state.xmax) = confinement_range(in.cx, in.dx, SCREEN_WIDTH);
      hold_inside_confinement();
      break;
    case 8:
      std::tie(state.ymin, state.ymax) = confinement_range(in.cx, in.dx, SCREEN_HEIGHT);
      hold_inside_confinement();
      break;
    default:
      break; // functions the program never calls
  }
  return out;
}

const MouseState& mouse_state() { return state; }
bool mouse_pointer_visible() { return state.present && state.hide_count == 0; }

void mouse_power_on() {
  state = MouseState{};
  reset_driver();
}

void mouse_set_present(bool present) { state.present = present; }

void mouse_host_move(int x, int y) {
  state.x = x;
  state.y = y;
  hold_inside_confinement();
}

void mouse_host_buttons(uint16_t buttons) { state.buttons = buttons; }

} // namespace platform
