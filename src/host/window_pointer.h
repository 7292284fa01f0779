#pragma once
// The system's pointer over a window and the machine's mouse pointer, kept together. The
// user's movements move the machine's pointer; when the program moves it (function 4, or a
// new confinement holding it back) the system's pointer follows, so that the next movement
// starts from where the user sees it. A movement held back by the confinement is not
// followed: the user can always leave the window.
#include <optional>

namespace host {

struct ScreenPoint {
  int x = 0, y = 0;
};

class WindowPointer {
public:
  WindowPointer();

  // The user moved the pointer to a screen pixel.
  void move(int x, int y);
  // Where the system's pointer must go, when the program moved the machine's since.
  std::optional<ScreenPoint> moved_by_program();

  // The system's pointer is over the window's screen.
  bool inside = false;

private:
  ScreenPoint driver_; // the machine's pointer as last seen here
};

} // namespace host
