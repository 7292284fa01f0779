// The window host over the Win32 API. The windowing calls are confined to this file.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "host/button_queue.h"
#include "host/dropped_file.h"
#include "host/outline_setting.h"
#include "host/pc_keys.h"
#include "host/typed_text.h"
#include "host/unsaved_work.h"
#include "host/window.h"
#include "host/window_frame.h"
#include "host/window_pointer.h"
#include "host/window_scale.h"
#include "host/window_title.h"
#include "host/window_wait.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/vga.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <windowsx.h>
#include <shellapi.h>
// wingdi.h names a stock object so; the platform's palette of that name must stay reachable.
#undef DEFAULT_PALETTE

namespace host {
namespace {

constexpr int WIDTH = platform::SCREEN_WIDTH;
constexpr int HEIGHT = platform::SCREEN_HEIGHT;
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
    {VK_ESCAPE, SpecialKey::ESC},     {VK_RETURN, SpecialKey::ENTER},
    {VK_BACK, SpecialKey::BACKSPACE}, {VK_TAB, SpecialKey::TAB},
    {VK_UP, SpecialKey::UP},          {VK_DOWN, SpecialKey::DOWN},
    {VK_LEFT, SpecialKey::LEFT},      {VK_RIGHT, SpecialKey::RIGHT},
    {VK_HOME, SpecialKey::HOME},      {VK_END, SpecialKey::END},
    {VK_PRIOR, SpecialKey::PAGE_UP},  {VK_NEXT, SpecialKey::PAGE_DOWN},
    {VK_INSERT, SpecialKey::INSERT},  {VK_DELETE, SpecialKey::DEL},
    {VK_F1, SpecialKey::F1},          {VK_F2, SpecialKey::F2},
    {VK_F3, SpecialKey::F3},          {VK_F4, SpecialKey::F4},
    {VK_F5, SpecialKey::F5},          {VK_F6, SpecialKey::F6},
    {VK_F7, SpecialKey::F7},          {VK_F8, SpecialKey::F8},
    {VK_F9, SpecialKey::F9},          {VK_F10, SpecialKey::F10},
};

std::optional<PcKey> key_of(WPARAM virtual_key) {
  for (const KeyName& name : SPECIAL_KEYS)
    if (name.virtual_key == virtual_key) return pc_key(name.key, false);
  // Ctrl with a letter: the PC's control character (Ctrl+Z 26); its WM_CHAR is dropped below.
  const bool ctrl = ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_MENU) >= 0;
  if (ctrl && virtual_key >= 'A' && virtual_key <= 'Z')
    return control_key(static_cast<char>(virtual_key));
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
    window_class.hCursor =
        ::LoadCursorA(nullptr, IDC_ARROW); // over the frame; none over the client area
    window_class.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    window_class.lpszClassName = WINDOW_CLASS;
    // The program's icon resource (the one Explorer shows) in the class and, for the title bar
    // and the task switcher, on the window in both sizes the system asks for.
    window_class.hIcon = program_icon(instance, SM_CXICON, SM_CYICON);
    window_class.hIconSm = program_icon(instance, SM_CXSMICON, SM_CYSMICON);
    if (!::RegisterClassExW(&window_class) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
      return false;

    scale_ = window_scale(scale, fitting_scale(), std::cerr);
    RECT frame{0, 0, WIDTH * scale_, HEIGHT * scale_};
    ::AdjustWindowRectEx(&frame, WINDOW_STYLE, FALSE, 0);
    shown_title_ = window_title();
    window_ = ::CreateWindowExW(0, WINDOW_CLASS, wide(shown_title_).c_str(), WINDOW_STYLE,
                                CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (!window_) return false;
    ::DragAcceptFiles(window_, TRUE); // a level dropped from Explorer opens
    if (window_class.hIcon)
      ::SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(window_class.hIcon));
    if (window_class.hIconSm)
      ::SendMessageW(window_, WM_SETICON, ICON_SMALL,
                     reinterpret_cast<LPARAM>(window_class.hIconSm));

    bitmap_.bmiHeader.biSize = sizeof bitmap_.bmiHeader;
    bitmap_.bmiHeader.biWidth = WIDTH;
    bitmap_.bmiHeader.biHeight = -HEIGHT; // rows from the top, as the screen's
    bitmap_.bmiHeader.biPlanes = 1;
    bitmap_.bmiHeader.biBitCount = 32; // 0x00RRGGBB, as screen_to_rgb writes them
    bitmap_.bmiHeader.biCompression = BI_RGB;

    frame_.set_refresh_rate(display_refresh_rate());

    ::ShowWindow(window_, SW_SHOWNORMAL);
    ::UpdateWindow(window_);
    POINT cursor{};
    RECT client{};
    pointer_.inside = ::GetCursorPos(&cursor) && ::ScreenToClient(window_, &cursor) &&
                      ::GetClientRect(window_, &client) && ::PtInRect(&client, cursor);
    return true;
  }

  void poll(platform::PollSource source) override {
    unsaved_work_poll();
    dispatch_waiting_messages();
    if (source == platform::PollSource::MOUSE_QUERY) buttons_.deliver();
    follow_program_pointer();
    show_title();
    outline_setting_.follow();
    present_if_due();
    const DWORD wait_ms = wait_.after_poll(source, news_, !buttons_.empty(), frame_,
                                           ::GetTickCount64(), pointer_.inside);
    news_ = false; // what the wait below brings is news to the next poll
    if (wait_ms == 0) return;
    // Idle: sleep until a message arrives or a frame is due, whichever comes first.
    if (::MsgWaitForMultipleObjects(0, nullptr, FALSE, wait_ms, QS_ALLINPUT) == WAIT_OBJECT_0)
      dispatch_waiting_messages();
    present_if_due();
  }

private:
  // Resource 1, the icon the build puts into the program; shared, so never destroyed.
  static HICON program_icon(HINSTANCE instance, int width_metric, int height_metric) {
    return static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                           ::GetSystemMetrics(width_metric),
                                           ::GetSystemMetrics(height_metric), LR_SHARED));
  }

  void dispatch_waiting_messages() {
    for (MSG message; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
      ::TranslateMessage(&message); // makes the WM_CHAR of a key press
      ::DispatchMessageW(&message);
    }
  }

  // The rate of the display the window is on now (the one most of it is on); 0 when the
  // system does not say.
  int display_refresh_rate() const {
    MONITORINFOEXW monitor{};
    monitor.cbSize = sizeof monitor;
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (!::GetMonitorInfoW(::MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor) ||
        !::EnumDisplaySettingsW(monitor.szDevice, ENUM_CURRENT_SETTINGS, &mode))
      return 0;
    return static_cast<int>(mode.dmDisplayFrequency);
  }

  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
      ::SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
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
      case WM_QUERYENDSESSION: // the session may end: the unsaved level is kept first
        unsaved_work_save_now();
        result = TRUE;
        return true;
      case WM_ENDSESSION: // it ends: the system ends the program as before, the copy written
        if (wparam) unsaved_work_save_now();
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
      case WM_CHAR: {
        // Every character: the machine's keyboard takes the ASCII ones, a path typed on the
        // start screen any. Control characters came as WM_KEYDOWN; a character beyond UTF-16's
        // first plane comes as two halves.
        const auto unit = static_cast<wchar_t>(wparam);
        if (unit >= 0xD800 && unit < 0xDC00) {
          high_surrogate_ = unit;
          return true;
        }
        std::wstring character(1, unit);
        if (unit >= 0xDC00 && unit < 0xE000) {
          if (high_surrogate_ == 0) return true; // half a character
          character.insert(character.begin(), high_surrogate_);
        }
        high_surrogate_ = 0;
        if (push_typed_character(std::filesystem::path(character).u8string())) news_ = true;
        return true;
      }
      case WM_DROPFILES: {
        const auto drop = reinterpret_cast<HDROP>(wparam);
        const UINT length = ::DragQueryFileW(drop, 0, nullptr, 0);
        std::wstring name(length + 1, L'\0');
        if (length && ::DragQueryFileW(drop, 0, name.data(), length + 1)) {
          name.resize(length);
          hand_dropped_file(std::filesystem::path(name));
          news_ = true;
        }
        ::DragFinish(drop);
        return true;
      }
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
        if (::GetCursorPos(&cursor) && ::ScreenToClient(window_, &cursor))
          move_pointer(cursor.x, cursor.y);
        pointer_.inside = false;
        frame_.invalidate();
        news_ = true;
        return true;
      }
      case WM_LBUTTONDOWN:
        press(1, lparam);
        return true;
      case WM_RBUTTONDOWN:
        press(2, lparam);
        return true;
      case WM_MBUTTONDOWN:
        press(4, lparam);
        return true;
      case WM_LBUTTONUP:
        release(1, lparam);
        return true;
      case WM_RBUTTONUP:
        release(2, lparam);
        return true;
      case WM_MBUTTONUP:
        release(4, lparam);
        return true;
      case WM_CAPTURECHANGED:
      case WM_KILLFOCUS: // a release elsewhere must not leave a button down
        if (buttons_.release_all()) news_ = true;
        return message == WM_CAPTURECHANGED;
      case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = ::BeginPaint(window_, &paint);
        blit(dc);
        ::EndPaint(window_, &paint);
        return true;
      }
      // Frames follow the rate of the display the window is on, which a move or a change of
      // the display's settings may change; the system's own handling goes on.
      case WM_MOVE:
      case WM_DISPLAYCHANGE:
        frame_.set_refresh_rate(display_refresh_rate());
        return false;
      case WM_ERASEBKGND: // the frame covers the whole client area
        result = 1;
        return true;
      default:
        return false;
    }
  }

  // 0 when the work area is unknown.
  static int fitting_scale() {
    RECT work{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) return 0;
    RECT frame{0, 0, 0, 0};
    ::AdjustWindowRectEx(&frame, WINDOW_STYLE, FALSE, 0);
    const int usable_width = (work.right - work.left) - (frame.right - frame.left);
    const int usable_height = (work.bottom - work.top) - (frame.bottom - frame.top);
    return std::max(1, std::min(usable_width / WIDTH, usable_height / HEIGHT));
  }

  void track_leaving() {
    pointer_.inside = true;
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
    if (buttons_.held() == 0) ::SetCapture(window_);
    buttons_.press(bit);
    move_pointer(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
  }

  void release(uint16_t bit, LPARAM lparam) {
    buttons_.release(bit);
    move_pointer(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
    if (buttons_.held() == 0 && ::GetCapture() == window_) ::ReleaseCapture();
  }

  void move_pointer(int client_x, int client_y) {
    pointer_.move(std::clamp(client_x / scale_, 0, WIDTH - 1),
                  std::clamp(client_y / scale_, 0, HEIGHT - 1));
    news_ = true;
  }

  void follow_program_pointer() {
    const std::optional<ScreenPoint> to = pointer_.moved_by_program();
    if (!to || !pointer_.inside || ::GetForegroundWindow() != window_) return;
    POINT target{to->x * scale_ + scale_ / 2, to->y * scale_ + scale_ / 2};
    if (::ClientToScreen(window_, &target)) ::SetCursorPos(target.x, target.y);
  }

  void show_title() {
    std::string title = window_title();
    if (title == shown_title_) return;
    ::SetWindowTextW(window_, wide(title).c_str());
    shown_title_ = std::move(title);
  }

  void blit(HDC dc) {
    ::StretchDIBits(dc, 0, 0, WIDTH * scale_, HEIGHT * scale_, 0, 0, WIDTH, HEIGHT, frame_.pixels(),
                    &bitmap_, DIB_RGB_COLORS, SRCCOPY);
  }

  void present_if_due() {
    if (!frame_.due(::GetTickCount64(), pointer_.inside)) return;
    if (const HDC dc = ::GetDC(window_)) {
      blit(dc);
      ::ReleaseDC(window_, dc);
    }
  }

  HWND window_ = nullptr;
  int scale_ = 1;
  BITMAPINFO bitmap_{};
  WindowFrame frame_;
  OutlineSetting outline_setting_{outline_setting_file()};
  WindowWait wait_;
  WindowPointer pointer_;
  ButtonQueue buttons_; // as the messages left them, changes not yet seen by a mouse query
  bool news_ = false;
  wchar_t high_surrogate_ = 0; // the first half of a character WM_CHAR gives in two
  bool tracking_ = false;
  std::string shown_title_;
};

} // namespace

bool window_available() { return true; }

int run_window(const WindowRun& run, const std::function<void()>& program) {
  // Whole pixels: without this a scaled desktop would stretch the window again, blurred.
  ::SetProcessDPIAware();
  WindowHost window;
  if (!window.open(run.scale)) {
    std::cerr << "tavix-edit: cannot open a window (error " << ::GetLastError() << ")\n";
    return NO_WINDOW;
  }
  platform::mouse_set_present(run.mouse);
  return run_keeping_unsaved_work(window, program);
}

} // namespace host
