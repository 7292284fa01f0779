// The window host over SDL2. SDL is confined to the SDL host files.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "host/button_queue.h"
#include "host/dropped_file.h"
#include "host/outline_setting.h"
#include "host/pc_keys.h"
#include "host/typed_text.h"
#include "host/video_driver.h"
#include "host/unsaved_work.h"
#include "host/window.h"
#include "host/window_frame.h"
#include "host/window_pointer.h"
#include "host/window_scale.h"
#include "host/window_title.h"
#include "host/window_wait.h"
#include "output/icon_art.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/vga.h"

namespace host {
namespace {

constexpr int WIDTH = platform::SCREEN_WIDTH;
constexpr int HEIGHT = platform::SCREEN_HEIGHT;

struct KeyName {
  SDL_Keycode sym;
  SpecialKey key;
};

constexpr KeyName SPECIAL_KEYS[] = {
    {SDLK_ESCAPE, SpecialKey::ESC},
    {SDLK_RETURN, SpecialKey::ENTER},
    {SDLK_KP_ENTER, SpecialKey::ENTER},
    {SDLK_BACKSPACE, SpecialKey::BACKSPACE},
    {SDLK_TAB, SpecialKey::TAB},
    {SDLK_UP, SpecialKey::UP},
    {SDLK_DOWN, SpecialKey::DOWN},
    {SDLK_LEFT, SpecialKey::LEFT},
    {SDLK_RIGHT, SpecialKey::RIGHT},
    {SDLK_HOME, SpecialKey::HOME},
    {SDLK_END, SpecialKey::END},
    {SDLK_PAGEUP, SpecialKey::PAGE_UP},
    {SDLK_PAGEDOWN, SpecialKey::PAGE_DOWN},
    {SDLK_INSERT, SpecialKey::INSERT},
    {SDLK_DELETE, SpecialKey::DEL},
    {SDLK_F1, SpecialKey::F1},
    {SDLK_F2, SpecialKey::F2},
    {SDLK_F3, SpecialKey::F3},
    {SDLK_F4, SpecialKey::F4},
    {SDLK_F5, SpecialKey::F5},
    {SDLK_F6, SpecialKey::F6},
    {SDLK_F7, SpecialKey::F7},
    {SDLK_F8, SpecialKey::F8},
    {SDLK_F9, SpecialKey::F9},
    {SDLK_F10, SpecialKey::F10},
    {SDLK_KP_8, SpecialKey::KEYPAD_8},
    {SDLK_KP_2, SpecialKey::KEYPAD_2},
    {SDLK_KP_4, SpecialKey::KEYPAD_4},
    {SDLK_KP_6, SpecialKey::KEYPAD_6},
    {SDLK_KP_7, SpecialKey::KEYPAD_7},
    {SDLK_KP_1, SpecialKey::KEYPAD_1},
    {SDLK_KP_9, SpecialKey::KEYPAD_9},
    {SDLK_KP_3, SpecialKey::KEYPAD_3},
    {SDLK_KP_0, SpecialKey::KEYPAD_0},
    {SDLK_KP_PERIOD, SpecialKey::KEYPAD_PERIOD},
};

// Keys that give no text: control characters and the extended keys. Printable keys arrive
// as text input, which already has the shift state and the keyboard layout applied.
std::optional<PcKey> key_of(const SDL_Keysym& keysym) {
  for (const KeyName& name : SPECIAL_KEYS)
    if (name.sym == keysym.sym) return pc_key(name.key, (keysym.mod & KMOD_NUM) != 0);
  // Ctrl with a letter gives no text; the PC gives its control character (Ctrl+Z 26).
  if ((keysym.mod & KMOD_CTRL) != 0 && (keysym.mod & KMOD_ALT) == 0 && keysym.sym >= SDLK_a &&
      keysym.sym <= SDLK_z)
    return control_key(static_cast<char>(keysym.sym));
  return std::nullopt;
}

uint16_t button_bit(uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

// 0 when the display's size is unknown.
int fitting_scale(int display) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return 0;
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
    scale = window_scale(scale, fitting_scale(0), std::cerr);
    window_ = SDL_CreateWindow(window_title().c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, WIDTH * scale, HEIGHT * scale, 0);
    if (!window_) return false;
    show_icon();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return false;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 WIDTH, HEIGHT);
    if (!texture_) return false;
    frame_.set_refresh_rate(display_refresh_rate());
    SDL_ShowCursor(SDL_DISABLE); // the emulated pointer is drawn instead
    SDL_StartTextInput();
    pointer_.inside = SDL_GetMouseFocus() == window_;
    return true;
  }

  void poll(platform::PollSource source) override {
    unsaved_work_poll();
    // Input that came during the last wait is news to this poll.
    const bool came = handle_waiting_events();
    const bool news = std::exchange(waited_news_, false) || came;
    if (source == platform::PollSource::MOUSE_QUERY) buttons_.deliver();
    follow_program_pointer();
    show_title();
    outline_setting_.follow();
    present_if_due();
    const uint32_t wait_ms = wait_.after_poll(source, news, !buttons_.empty(), frame_,
                                              SDL_GetTicks64(), pointer_.inside);
    if (wait_ms == 0) return;
    // Idle: sleep until the system has an event or a frame is due, whichever comes first.
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(wait_ms))) {
      const bool came = handle(event);
      waited_news_ = handle_waiting_events() || came;
    }
    present_if_due();
  }

private:
  // The program's own icon in the title bar and the task switcher; the window manager scales
  // the 48 x 48 picture down where it shows a smaller one.
  void show_icon() {
    constexpr int size = 48;
    std::vector<uint32_t> pixels = icon::draw_icon(size);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32,
                                                              size * 4, SDL_PIXELFORMAT_RGB888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }

  // The rate of the display the window is on now; 0 when the system does not say.
  int display_refresh_rate() const {
    SDL_DisplayMode mode;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    return SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
  }

  // True when any of the events gave the machine new input.
  bool handle_waiting_events() {
    bool news = false;
    for (SDL_Event event; SDL_PollEvent(&event);) news = handle(event) || news;
    return news;
  }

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
      case SDL_TEXTINPUT:
        // Every character: the machine's keyboard takes the ASCII ones, a path typed on the
        // start screen any.
        return push_typed_text(event.text.text);
      case SDL_DROPFILE:
        if (event.drop.file) {
          hand_dropped_file(std::filesystem::u8path(event.drop.file));
          SDL_free(event.drop.file);
        }
        return true;
      case SDL_MOUSEMOTION:
        pointer_.inside = true;
        move_pointer(event.motion.x, event.motion.y);
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const uint16_t bit = button_bit(event.button.button);
        if (event.type == SDL_MOUSEBUTTONDOWN)
          buttons_.press(bit);
        else
          buttons_.release(bit);
        move_pointer(event.button.x, event.button.y);
        return true;
      }
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_ENTER:
            pointer_.inside = true;
            break;
          case SDL_WINDOWEVENT_LEAVE:
            pointer_.inside = false;
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST: // a release outside the window must not leave a button
                                           // down
            buttons_.release_all();
            break;
          // Frames follow the rate of the display the window is on, which a move may change.
          case SDL_WINDOWEVENT_MOVED:
#if SDL_VERSION_ATLEAST(2, 0, 18)
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:
#endif
            frame_.set_refresh_rate(display_refresh_rate());
            break;
          default:
            break;
        }
        frame_.invalidate();
        return true;
      case SDL_DISPLAYEVENT: // a display came or went
        frame_.set_refresh_rate(display_refresh_rate());
        return false;
      default:
        return false;
    }
  }

  void move_pointer(int window_x, int window_y) {
    int width = WIDTH, height = HEIGHT;
    SDL_GetWindowSize(window_, &width, &height);
    const int x = std::clamp(window_x * WIDTH / std::max(1, width), 0, WIDTH - 1);
    const int y = std::clamp(window_y * HEIGHT / std::max(1, height), 0, HEIGHT - 1);
    pointer_.move(x, y);
  }

  void follow_program_pointer() {
    const std::optional<ScreenPoint> to = pointer_.moved_by_program();
    if (!to || !pointer_.inside || SDL_GetMouseFocus() != window_) return;
    int width = WIDTH, height = HEIGHT;
    SDL_GetWindowSize(window_, &width, &height);
    const int scale_x = std::max(1, width / WIDTH), scale_y = std::max(1, height / HEIGHT);
    SDL_WarpMouseInWindow(window_, to->x * width / WIDTH + scale_x / 2,
                          to->y * height / HEIGHT + scale_y / 2);
  }

  void show_title() {
    std::string title = window_title();
    if (title == shown_title_) return;
    SDL_SetWindowTitle(window_, title.c_str());
    shown_title_ = std::move(title);
  }

  void present_if_due() {
    const uint32_t* frame = frame_.due(SDL_GetTicks64(), pointer_.inside);
    if (!frame) return;
    SDL_UpdateTexture(texture_, nullptr, frame, WIDTH * static_cast<int>(sizeof(uint32_t)));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  WindowFrame frame_;
  OutlineSetting outline_setting_{outline_setting_file()};
  WindowWait wait_;
  bool waited_news_ = false;
  WindowPointer pointer_;
  ButtonQueue buttons_; // as the events left them, changes not yet seen by a mouse query
  std::string shown_title_;
};

} // namespace

bool window_available() { return true; }

int run_window(const WindowRun& run, const std::function<void()>& program) {
  SDL_SetMainReady();
  // Interrupt and termination signals end the program as usual, not as a window close.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!display_may_exist()) {
    std::cerr << "tavix-edit: " << no_display_message() << "\n";
    return NO_WINDOW;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "tavix-edit: cannot open a window: " << SDL_GetError() << "\n";
    return NO_WINDOW;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver_shows_window(driver == nullptr ? "" : driver, SDL_getenv("SDL_VIDEODRIVER"))) {
    SDL_Quit();
    std::cerr << "tavix-edit: " << no_display_message() << "\n";
    return NO_WINDOW;
  }
  int status = NO_WINDOW;
  {
    WindowHost window;
    if (window.open(run.scale)) {
      platform::mouse_set_present(run.mouse);
      status = run_keeping_unsaved_work(window, program);
    } else {
      std::cerr << "tavix-edit: cannot open a window: " << SDL_GetError() << "\n";
    }
  }
  SDL_Quit();
  return status;
}

} // namespace host
