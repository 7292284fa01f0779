// The window host over the Win32 API. The windowing calls are confined to this file.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "host/pc_keys.h"
#include "host/pointer_overlay.h"
#include "host/window.h"
#include "host/window_title.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/vga.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <windowsx.h>
// wingdi.h names a stock object so; the platform's palette of that name must stay reachable.
#undef DEFAULT_PALETTE

namespace host {
namespace {

constexpr int width = platform::SCREEN_WIDTH;
constexpr int height = platform::SCREEN_HEIGHT;
constexpr int DEFAULT_REFRESH_HZ = 60;
// Any input ends the wait at once; the timeout only bounds how late a due frame is shown.
constexpr DWORD IDLE_WAIT_MS = 10;
constexpr DWORD WINDOW_STYLE = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr wchar_t WINDOW_CLASS[] = L"TavixEditWindow";

struct KeyName {
  WPARAM virtual_key;
  SpecialKey key;
};

// Keys that give no text. Windows already turns the keypad into cursor keys while Num Lock
// is off, and gives its digits as characters while it is on; printable keys arrive as
// WM_CHAR with the shift state and the keyboard layout applied.
constexpr KeyName SPECIAL_KEYS[] = {
    {VK_ESCAPE, SpecialKey::Esc},    {VK_RETURN, SpecialKey::Enter},  {VK_BACK, SpecialKey::Backspace},
    {VK_TAB, SpecialKey::Tab},       {VK_UP, SpecialKey::Up},         {VK_DOWN, SpecialKey::Down},
    {VK_LEFT, SpecialKey::Left},     {VK_RIGHT, SpecialKey::Right},   {VK_HOME, SpecialKey::Home},
    {VK_END, SpecialKey::End},       {VK_PRIOR, SpecialKey::PageUp},  {VK_NEXT, SpecialKey::PageDown},
    {VK_INSERT, SpecialKey::Insert}, {VK_DELETE, SpecialKey::Delete}, {VK_F1, SpecialKey::F1},
    {VK_F2, SpecialKey::F2},         {VK_F3, SpecialKey::F3},         {VK_F4, SpecialKey::F4},
    {VK_F5, SpecialKey::F5},         {VK_F6, SpecialKey::F6},         {VK_F7, SpecialKey::F7},
    {VK_F8, SpecialKey::F8},         {VK_F9, SpecialKey::F9},         {VK_F10, SpecialKey::F10},
};

std::optional<PcKey> key_of(WPARAM virtual_key) {
  for (const KeyName& name : SPECIAL_KEYS)
    if (name.virtual_key == virtual_key) return pc_key(name.key, false);
  return std::nullopt;
}

std::wstring wide(const std::string& utf8) { return std::filesystem::u8path(utf8).wstring(); }

class WindowHost : public platform::Host {
public:
  ~WindowHost() override {
    if (window_) ::DestroyWindow(window_);
  }

  bool open(int scale) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = &WindowHost::procedure;
    window_class.hInstance = instance;
    window_class.hCursor = ::LoadCursorA(nullptr, IDC_ARROW); // over the frame; none over the client area
    window_class.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    window_class.lpszClassName = WINDOW_CLASS;
    if (!::RegisterClassExW(&window_class) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;

    scale_ = scale > 0 ? scale : fitting_scale();
    RECT frame{0, 0, width * scale_, height * scale_};
    ::AdjustWindowRectEx(&frame, WINDOW_STYLE, FALSE, 0);
    shown_title_ = window_title();
    window_ = ::CreateWindowExW(0, WINDOW_CLASS, wide(shown_title_).c_str(), WINDOW_STYLE, CW_USEDEFAULT,
                                CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                nullptr, instance, this);
    if (!window_) return false;

    bitmap_.bmiHeader.biSize = sizeof bitmap_.bmiHeader;
    bitmap_.bmiHeader.biWidth = width;
    bitmap_.bmiHeader.biHeight = -height; // rows from the top, as the screen's
    bitmap_.bmiHeader.biPlanes = 1;
    bitmap_.bmiHeader.biBitCount = 32;    // 0x00RRGGBB, as screen_to_rgb writes them
    bitmap_.bmiHeader.biCompression = BI_RGB;

    const HDC screen = ::GetDC(nullptr);
    const int refresh = screen ? ::GetDeviceCaps(screen, VREFRESH) : 0;
    if (screen) ::ReleaseDC(nullptr, screen);
    frame_interval_ms_ = 1000u / static_cast<DWORD>(refresh > 1 ? refresh : DEFAULT_REFRESH_HZ);

    ::ShowWindow(window_, SW_SHOWNORMAL);
    ::UpdateWindow(window_);
    POINT cursor{};
    RECT client{};
    pointer_inside_ = ::GetCursorPos(&cursor) && ::ScreenToClient(window_, &cursor) &&
                      ::GetClientRect(window_, &client) && ::PtInRect(&client, cursor);
    driver_x_ = platform::mouse_state().x;
    driver_y_ = platform::mouse_state().y;
    return true;
  }

  void poll(platform::PollSource source) override {
    news_ = false;
    for (MSG message; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
      ::TranslateMessage(&message); // makes the WM_CHAR of a key press
      ::DispatchMessageW(&message);
    }
    if (source == platform::PollSource::MouseQuery) deliver_button_change();
    follow_program_pointer();
    show_title();
    present_if_due();
    const bool keys_waiting =
        source != platform::PollSource::MouseQuery && platform::keyboard_pending() > 0;
    // Idle: wait for the next message, or a moment, instead of spinning.
    if (!news_ && !keys_waiting && button_changes_.empty())
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, IDLE_WAIT_MS, QS_ALLINPUT);
  }

private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
      ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* host = reinterpret_cast<WindowHost*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (host && host->window_ == window) {
      LRESULT result = 0;
      if (host->handle(message, wparam, lparam, result)) return result;
    }
    return ::DefWindowProcW(window, message, wparam, lparam);
  }

  // True when the message is handled here (its result in `result`); sets news_ when it gave
  // the machine new input.
  bool handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
    switch (message) {
    case WM_CLOSE: // closing the window asks the editor to quit
      platform::keyboard_push(platform::KEY_ESC);
      news_ = true;
      return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: // F10 comes as a system key
      if (const std::optional<PcKey> key = key_of(wparam)) {
        platform::keyboard_push(key->character, key->scan_code);
        news_ = true;
        return true;
      }
      return message == WM_KEYDOWN;
    case WM_SYSKEYUP: // F10's release would open the window menu
      return wparam == VK_F10;
    case WM_CHAR:
      // The machine's keyboard gives ASCII only; control characters came as WM_KEYDOWN.
      if (wparam >= 0x20 && wparam < 0x7F) {
        platform::keyboard_push(static_cast<uint8_t>(wparam));
        news_ = true;
      }
      return true;
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT) { // the emulated pointer is drawn instead
        ::SetCursor(nullptr);
        result = TRUE;
        return true;
      }
      return false;
    case WM_MOUSEMOVE:
      track_leaving();
      move_pointer(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return true;
    case WM_MOUSELEAVE: {
      tracking_ = false;
      // The pointer stops at the border it left by, where the system pointer was last seen
      // over the window, as it does in the SDL window.
      POINT cursor{};
      if (::GetCursorPos(&cursor) && ::ScreenToClient(window_, &cursor)) move_pointer(cursor.x, cursor.y);
      pointer_inside_ = false;
      dirty_ = news_ = true;
      return true;
    }
    case WM_LBUTTONDOWN: press(1, lparam); return true;
    case WM_RBUTTONDOWN: press(2, lparam); return true;
    case WM_MBUTTONDOWN: press(4, lparam); return true;
    case WM_LBUTTONUP: release(1, lparam); return true;
    case WM_RBUTTONUP: release(2, lparam); return true;
    case WM_MBUTTONUP: release(4, lparam); return true;
    case WM_CAPTURECHANGED:
    case WM_KILLFOCUS: // a release elsewhere must not leave a button down
      if (buttons_ != 0) {
        button_changes_.push_back(buttons_ = 0);
        news_ = true;
      }
      return message == WM_CAPTURECHANGED;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = ::BeginPaint(window_, &paint);
      blit(dc);
      ::EndPaint(window_, &paint);
      return true;
    }
    case WM_ERASEBKGND: // the frame covers the whole client area
      result = 1;
      return true;
    default:
      return false;
    }
  }

  static int fitting_scale() {
    RECT work{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) return 1;
    RECT frame{0, 0, 0, 0};
    ::AdjustWindowRectEx(&frame, WINDOW_STYLE, FALSE, 0);
    const int width = (work.right - work.left) - (frame.right - frame.left);
    const int height = (work.bottom - work.top) - (frame.bottom - frame.top);
    return std::max(1, std::min(width / width, height / height));
  }

  void track_leaving() {
    pointer_inside_ = true;
    if (tracking_) return;
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = window_;
    tracking_ = ::TrackMouseEvent(&track) != 0;
  }

  // While a button is held the window keeps the mouse, so a drag may leave the client area
  // and its release still arrives.
  void press(uint16_t bit, LPARAM lparam) {
    if (buttons_ == 0) ::SetCapture(window_);
    buttons_ |= bit;
    button_changes_.push_back(buttons_);
    move_pointer(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
  }

  void release(uint16_t bit, LPARAM lparam) {
    buttons_ &= static_cast<uint16_t>(~bit);
    button_changes_.push_back(buttons_);
    move_pointer(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
    if (buttons_ == 0 && ::GetCapture() == window_) ::ReleaseCapture();
  }

  // The program sees buttons only through its mouse queries, which may come seldom (a pass
  // of the main loop) compared with a quick click. One change per query, so that a press and
  // its release arriving together still show the button down to one query.
  void deliver_button_change() {
    if (button_changes_.empty()) return;
    platform::mouse_host_buttons(button_changes_.front());
    button_changes_.pop_front();
  }

  void move_pointer(int client_x, int client_y) {
    const int x = std::clamp(client_x / scale_, 0, width - 1);
    const int y = std::clamp(client_y / scale_, 0, height - 1);
    platform::mouse_host_move(x, y);
    driver_x_ = platform::mouse_state().x;
    driver_y_ = platform::mouse_state().y;
    news_ = true;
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
    if (!pointer_inside_ || ::GetForegroundWindow() != window_) return;
    POINT target{mouse.x * scale_ + scale_ / 2, mouse.y * scale_ + scale_ / 2};
    if (::ClientToScreen(window_, &target)) ::SetCursorPos(target.x, target.y);
  }

  void show_title() {
    std::string title = window_title();
    if (title == shown_title_) return;
    ::SetWindowTextW(window_, wide(title).c_str());
    shown_title_ = std::move(title);
  }

  void blit(HDC dc) {
    ::StretchDIBits(dc, 0, 0, width * scale_, height * scale_, 0, 0, width, height, frame_.data(), &bitmap_,
                    DIB_RGB_COLORS, SRCCOPY);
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
    const ULONGLONG now = ::GetTickCount64();
    if (presented_once_ && now - last_present_ms_ < frame_interval_ms_) return;

    if (generation != shown_generation_ || !presented_once_) {
      platform::screen_to_rgb(screen_.data());
      shown_generation_ = generation;
    }
    frame_ = screen_;
    if (pointer_shown) draw_pointer(frame_.data(), width, height, mouse.x, mouse.y);
    if (const HDC dc = ::GetDC(window_)) {
      blit(dc);
      ::ReleaseDC(window_, dc);
    }

    shown_pointer_ = pointer_shown;
    shown_x_ = mouse.x;
    shown_y_ = mouse.y;
    dirty_ = false;
    presented_once_ = true;
    last_present_ms_ = now;
  }

  HWND window_ = nullptr;
  int scale_ = 1;
  BITMAPINFO bitmap_{};
  std::vector<uint32_t> screen_ = std::vector<uint32_t>(static_cast<size_t>(width) * height);
  std::vector<uint32_t> frame_ = std::vector<uint32_t>(static_cast<size_t>(width) * height);
  DWORD frame_interval_ms_ = 1000 / DEFAULT_REFRESH_HZ;
  ULONGLONG last_present_ms_ = 0;
  uint64_t shown_generation_ = 0;
  bool presented_once_ = false;
  bool dirty_ = true;
  bool news_ = false;
  bool shown_pointer_ = false;
  int shown_x_ = -1, shown_y_ = -1;
  bool pointer_inside_ = false;
  bool tracking_ = false;
  uint16_t buttons_ = 0;                // as the messages left them
  std::deque<uint16_t> button_changes_; // not yet seen by a mouse query
  int driver_x_ = 0, driver_y_ = 0;
  std::string shown_title_;
};

} // namespace

bool window_available() { return true; }

int run_window(const WindowRun& run, const std::function<void()>& program) {
  // Whole pixels: without this a scaled desktop would stretch the window again, blurred.
  ::SetProcessDPIAware();
  int status = 0;
  WindowHost window;
  if (!window.open(run.scale)) {
    std::cerr << "tavix-edit: cannot open a window (error " << ::GetLastError() << ")\n";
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
  return status;
}

} // namespace host
