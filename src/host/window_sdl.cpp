// The window host over SDL2. SDL is confined to the SDL host files.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "host/pc_keys.h"
#include "host/pointer_overlay.h"
#include "host/window.h"
#include "host/window_title.h"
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

struct KeyName {
  SDL_Keycode sym;
  SpecialKey key;
};

constexpr KeyName SPECIAL_KEYS[] = {
    {SDLK_ESCAPE, SpecialKey::Esc},      {SDLK_RETURN, SpecialKey::Enter},
    {SDLK_KP_ENTER, SpecialKey::Enter},  {SDLK_BACKSPACE, SpecialKey::Backspace},
    {SDLK_TAB, SpecialKey::Tab},         {SDLK_UP, SpecialKey::Up},
    {SDLK_DOWN, SpecialKey::Down},       {SDLK_LEFT, SpecialKey::Left},
    {SDLK_RIGHT, SpecialKey::Right},     {SDLK_HOME, SpecialKey::Home},
    {SDLK_END, SpecialKey::End},         {SDLK_PAGEUP, SpecialKey::PageUp},
    {SDLK_PAGEDOWN, SpecialKey::PageDown}, {SDLK_INSERT, SpecialKey::Insert},
    {SDLK_DELETE, SpecialKey::Delete},   {SDLK_F1, SpecialKey::F1},
    {SDLK_F2, SpecialKey::F2},           {SDLK_F3, SpecialKey::F3},
    {SDLK_F4, SpecialKey::F4},           {SDLK_F5, SpecialKey::F5},
    {SDLK_F6, SpecialKey::F6},           {SDLK_F7, SpecialKey::F7},
    {SDLK_F8, SpecialKey::F8},           {SDLK_F9, SpecialKey::F9},
    {SDLK_F10, SpecialKey::F10},         {SDLK_KP_8, SpecialKey::Keypad8},
    {SDLK_KP_2, SpecialKey::Keypad2},    {SDLK_KP_4, SpecialKey::Keypad4},
    {SDLK_KP_6, SpecialKey::Keypad6},    {SDLK_KP_7, SpecialKey::Keypad7},
    {SDLK_KP_1, SpecialKey::Keypad1},    {SDLK_KP_9, SpecialKey::Keypad9},
    {SDLK_KP_3, SpecialKey::Keypad3},    {SDLK_KP_0, SpecialKey::Keypad0},
    {SDLK_KP_PERIOD, SpecialKey::KeypadPeriod},
};

// Keys that give no text: control characters and the extended keys. Printable keys arrive
// as text input, which already has the shift state and the keyboard layout applied.
std::optional<PcKey> key_of(const SDL_Keysym& keysym) {
  for (const KeyName& name : SPECIAL_KEYS)
    if (name.sym == keysym.sym) return pc_key(name.key, (keysym.mod & KMOD_NUM) != 0);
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
    window_ = SDL_CreateWindow(window_title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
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
    show_title();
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
      if (const std::optional<PcKey> key = key_of(event.key.keysym)) {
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

  void show_title() {
    std::string title = window_title();
    if (title == shown_title_) return;
    SDL_SetWindowTitle(window_, title.c_str());
    shown_title_ = std::move(title);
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
      screen_.refresh(); // converts only the rows that changed
      shown_generation_ = generation;
    }
    std::copy(screen_.pixels(), screen_.pixels() + frame_.size(), frame_.begin());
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
  platform::RgbScreen screen_;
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
  std::string shown_title_;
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
