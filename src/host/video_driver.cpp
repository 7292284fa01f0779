/*
 * Tells whether a window can be seen, from the environment's variables or from the name of the
 * driver in use, and words the message for when none can.
 */
#include "host/video_driver.h"

#include <algorithm>
#include <cstdlib>

#include "model/level_names.h"

namespace host {

bool driver_shows_window(const std::string& driver, const char* requested) {
  const bool unseen =
      tavix::same_letters(driver, "offscreen") || tavix::same_letters(driver, "dummy");
  if (!unseen) return true;
  // SDL_VIDEODRIVER may list several drivers ("x11,offscreen"); one named there was asked for.
  const std::string asked = requested == nullptr ? "" : requested;
  // "x11,offscreen" gives the pieces 0 to 3 and 4 to 13; start is then 14, past the size, and the
  // loop ends. After the last comma find gives npos, which min cuts to the size.
  for (size_t start = 0; start <= asked.size();) {
    const size_t end = std::min(asked.find(',', start), asked.size());
    if (tavix::same_letters(asked.substr(start, end - start), driver)) return true;
    start = end + 1;
  }
  return false;
}

bool display_may_exist() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(variable);
    // A variable set to an empty text counts as unset.
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

std::string no_display_message() {
  return std::string("cannot open a window: ") +
         (display_may_exist() ? "the display could not be reached"
                              : "no display (DISPLAY and WAYLAND_DISPLAY are not set)") +
         "; use --headless --script FILE";
}

} // namespace host
