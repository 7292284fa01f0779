#pragma once
// Whether the video driver SDL started with shows a window anybody can see. Without a display
// (no DISPLAY or WAYLAND_DISPLAY, a start over ssh) SDL falls back to drivers that draw into
// memory only: the editor would run unseen and never end.
#include <string>

namespace host {

// False for SDL's offscreen and dummy drivers, unless the user asked for that driver by
// SDL_VIDEODRIVER (`requested`, null when unset), as a test or a recording may.
bool driver_shows_window(const std::string& driver, const char* requested);

// False when the environment names no display (neither DISPLAY nor WAYLAND_DISPLAY) and no
// video driver (SDL_VIDEODRIVER): then no window can be seen, and SDL need not be asked, whose
// drivers would say so in words of their own on stderr.
bool display_may_exist();

// What stderr says when no window can be opened for want of a display: that none is named,
// or that the one named could not be reached.
std::string no_display_message();

} // namespace host
