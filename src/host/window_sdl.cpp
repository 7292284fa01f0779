// The window host over SDL2. SDL is confined to the SDL host files.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <iostream>
#include <optional>
#include <vector>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "host/pointer_overlay.h"
#include "host/window.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/vga.h"

namespace host {
namespace {

constexpr int WIDTH = platform::SCREEN_WIDTH;
constexpr int HEIGHT = platform::SCREEN_HEIGHT;
constexpr int DEFAULT_REFRESH_HZ = 60;
constexpr uint32_t IDLE_SLEEP_MS = 1;

struct Key {
  uint8_t character;
  uint8_t scan_code;
};

std::optional<Key> extended(uint8_t scan_code) { return Key{0, scan_code}; }

// Keys that give no text: control characters and the extended keys. Printable keys arrive
// as text input, which already has the shift state and the keyboard layout applied.
std::optional<Key> key_of(const SDL_Keysym& keysym) {
  const bool num_lock = (keysym.mod & KMOD_NUM) != 0;
  switch (keysym.sym) {
  case SDLK_ESCAPE: return Key{platform::KEY_ESC, 0};
  case SDLK_RETURN:
  case SDLK_KP_ENTER: return Key{platform::KEY_ENTER, 0};
  case SDLK_BACKSPACE: return Key{platform::KEY_BACKSPACE, 0};
  case SDLK_TAB: return Key{platform::KEY_TAB, 0};
  case SDLK_UP: return extended(platform::SCAN_UP);
  case SDLK_DOWN: return extended(platform::SCAN_DOWN);
  case SDLK_LEFT: return extended(platform::SCAN_LEFT);
  case SDLK_RIGHT: return extended(platform::SCAN_RIGHT);
  case SDLK_HOME: return extended(platform::SCAN_HOME);
  case SDLK_END: return extended(platform::SCAN_END);
  case SDLK_PAGEUP: return extended(platform::SCAN_PGUP);
  case SDLK_PAGEDOWN: return extended(platform::SCAN_PGDN);
  case SDLK_INSERT: return extended(platform::SCAN_INS);
  case SDLK_DELETE: return extended(platform::SCAN_DEL);
  default: break;
  }
  if (keysym.sym >= SDLK_F1 && keysym.sym <= SDLK_F10)
    return extended(static_cast<uint8_t>(platform::SCAN_F1 + (keysym.sym - SDLK_F1)));
  if (!num_lock) { // the keypad as cursor keys, as on the PC
    switch (keysym.sym) {
    case SDLK_KP_8: return extended(platform::SCAN_UP);
    case SDLK_KP_2: return extended(platform::SCAN_DOWN);
    case SDLK_KP_4: return extended(platform::SCAN_LEFT);
    case SDLK_KP_6: return extended(platform::SCAN_RIGHT);
    case SDLK_KP_7: return extended(platform::SCAN_HOME);
    case SDLK_KP_1: return extended(platform::SCAN_END);
    case SDLK_KP_9: return extended(platform::SCAN_PGUP);
    case SDLK_KP_3: return extended(platform::SCAN_PGDN);
    case SDLK_KP_0: return extended(platform::SCAN_INS);
    case SDLK_KP_PERIOD: return extended(platform::SCAN_DEL);
    default: break;
    }
  }
  return std::nullopt;
}

uint16_t button_bit(uint8_t sdl_button) {
  switch (sdl_button) {
  case SDL_BUTTON_LEFT: return 1;
  case SDL_BUTTON_RIGHT: return 2;
  case SDL_BUTTON_MIDDLE: return 4;
  default: return 0;
  }
}

int fitting_scale(int display) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return 1;
  return std::max(1, std::min(usable.w / WIDTH, usable.h / HEIGHT));
}

class WindowHost : public platform::Host {
public:
  ~WindowHost() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

  bool open(int scale) {
    if (scale <= 0) scale = fitting_scale(0);
    window_ = SDL_CreateWindow("Tavix Edit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               WIDTH * scale, HEIGHT * scale, 0);
    if (!window_) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return false;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 WIDTH, HEIGHT);
    if (!texture_) return false;
    SDL_DisplayMode mode;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    const int refresh = SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                            ? mode.refresh_rate
                            : DEFAULT_REFRESH_HZ;
    frame_interval_ms_ = 1000u / static_cast<uint32_t>(refresh);
    SDL_ShowCursor(SDL_DISABLE); // the emulated pointer is drawn instead
    SDL_StartTextInput();
    pointer_inside_ = SDL_GetMouseFocus() == window_;
    driver_x_ = platform::mouse_state().x;
    driver_y_ = platform::mouse_state().y;
    return true;
  }

  void poll(platform::PollSource source) override {
    bool news = false;
    for (SDL_Event event; SDL_PollEvent(&event);) news = handle(event) || news;
    if (source == platform::PollSource::MouseQuery) deliver_button_change();
    follow_program_pointer();
    present_if_due();
    const bool keys_waiting =
        source != platform::PollSource::MouseQuery && platform::keyboard_pending() > 0;
    if (!news && !keys_waiting && button_changes_.empty()) SDL_Delay(IDLE_SLEEP_MS); // idle: do not spin
  }

private:
  // True when the event gave the machine new input.
  bool handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
      platform::keyboard_push(platform::KEY_ESC); // closing the window asks the editor to quit
      return true;
    case SDL_KEYDOWN:
      if (const std::optional<Key> key = key_of(event.key.keysym)) {
        platform::keyboard_push(key->character, key->scan_code);
        return true;
      }
      return false;
    case SDL_TEXTINPUT: {
      bool any = false;
      for (const char* c = event.text.text; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x20 && byte < 0x7F) { // the machine's keyboard gives ASCII only
          platform::keyboard_push(byte);
          any = true;
        }
      }
      return any;
    }
    case SDL_MOUSEMOTION:
      pointer_inside_ = true;
      move_pointer(event.motion.x, event.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const uint16_t bit = button_bit(event.button.button);
      buttons_ = event.type == SDL_MOUSEBUTTONDOWN ? (buttons_ | bit) : (buttons_ & ~bit);
      move_pointer(event.button.x, event.button.y);
      button_changes_.push_back(buttons_);
      return true;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
      case SDL_WINDOWEVENT_ENTER: pointer_inside_ = true; break;
      case SDL_WINDOWEVENT_LEAVE: pointer_inside_ = false; break;
      case SDL_WINDOWEVENT_FOCUS_LOST: // a release outside the window must not leave a button down
        if (buttons_ != 0) button_changes_.push_back(buttons_ = 0);
        break;
      default: break;
      }
      dirty_ = true;
      return true;
    default:
      return false;
    }
  }

  // The program sees buttons only through its mouse queries, which may come seldom (a pass
  // of the main loop) compared with a quick click. One change per query, so that a press and
  // its release arriving together still show the button down to one query.
  void deliver_button_change() {
    if (button_changes_.empty()) return;
    platform::mouse_host_buttons(button_changes_.front());
    button_changes_.pop_front();
  }

  void move_pointer(int window_x, int window_y) {
    int width = WIDTH, height = HEIGHT;
    SDL_GetWindowSize(window_, &width, &height);
    const int x = std::clamp(window_x * WIDTH / std::max(1, width), 0, WIDTH - 1);
    const int y = std::clamp(window_y * HEIGHT / std::max(1, height), 0, HEIGHT - 1);
    platform::mouse_host_move(x, y);
    driver_x_ = platform::mouse_state().x;
    driver_y_ = platform::mouse_state().y;
  }

  // When the program moves the pointer (function 4, or a new confinement holding it back),
  // the real pointer follows, so the next real movement starts from where the user sees it.
  // A real movement held back by the confinement is not followed: the user can always leave
  // the window.
  void follow_program_pointer() {
    const platform::MouseState& mouse = platform::mouse_state();
    if (mouse.x == driver_x_ && mouse.y == driver_y_) return;
    driver_x_ = mouse.x;
    driver_y_ = mouse.y;
    if (!pointer_inside_ || SDL_GetMouseFocus() != window_) return;
    int width = WIDTH, height = HEIGHT;
    SDL_GetWindowSize(window_, &width, &height);
    const int scale_x = std::max(1, width / WIDTH), scale_y = std::max(1, height / HEIGHT);
    SDL_WarpMouseInWindow(window_, mouse.x * width / WIDTH + scale_x / 2,
                          mouse.y * height / HEIGHT + scale_y / 2);
  }

  void present_if_due() {
    const platform::MouseState& mouse = platform::mouse_state();
    // Outside the window the system pointer shows; drawing ours at the border too would
    // show two pointers.
    const bool pointer_shown = platform::mouse_pointer_visible() && pointer_inside_;
    const uint64_t generation = platform::vga_screen_generation();
    const bool pointer_changed = pointer_shown != shown_pointer_ ||
                                 (pointer_shown && (mouse.x != shown_x_ || mouse.y != shown_y_));
    if (!dirty_ && generation == shown_generation_ && !pointer_changed) return;
    const uint64_t now = SDL_GetTicks64();
    if (presented_once_ && now - last_present_ms_ < frame_interval_ms_) return;

    if (generation != shown_generation_ || !presented_once_) {
      platform::screen_to_rgb(screen_.data());
      shown_generation_ = generation;
    }
    frame_ = screen_;
    if (pointer_shown) draw_pointer(frame_.data(), WIDTH, HEIGHT, mouse.x, mouse.y);
    SDL_UpdateTexture(texture_, nullptr, frame_.data(), WIDTH * static_cast<int>(sizeof(uint32_t)));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);

    shown_pointer_ = pointer_shown;
    shown_x_ = mouse.x;
    shown_y_ = mouse.y;
    dirty_ = false;
    presented_once_ = true;
    last_present_ms_ = now;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<uint32_t> screen_ = std::vector<uint32_t>(static_cast<size_t>(WIDTH) * HEIGHT);
  std::vector<uint32_t> frame_ = std::vector<uint32_t>(static_cast<size_t>(WIDTH) * HEIGHT);
  uint32_t frame_interval_ms_ = 1000 / DEFAULT_REFRESH_HZ;
  uint64_t last_present_ms_ = 0;
  uint64_t shown_generation_ = 0;
  bool presented_once_ = false;
  bool dirty_ = true;
  bool shown_pointer_ = false;
  int shown_x_ = -1, shown_y_ = -1;
  bool pointer_inside_ = false;
  uint16_t buttons_ = 0;                 // as the events left them
  std::deque<uint16_t> button_changes_;  // not yet seen by a mouse query
  int driver_x_ = 0, driver_y_ = 0;
};

} // namespace

bool window_available() { return true; }

int run_window(const WindowRun& run, const std::function<void()>& program) {
  SDL_SetMainReady();
  // Interrupt and termination signals end the program as usual, not as a window close.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "tavix-edit: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  int status = 0;
  {
    WindowHost window;
    if (!window.open(run.scale)) {
      std::cerr << "tavix-edit: cannot open a window: " << SDL_GetError() << "\n";
      SDL_Quit();
      return 1;
    }
    platform::mouse_set_present(run.mouse);
    platform::set_host(&window);
    try {
      program();
    } catch (const platform::ProgramEnd& end) {
      status = end.status;
    }
    platform::set_host(nullptr);
  }
  SDL_Quit();
  return status;
}

} // namespace host
