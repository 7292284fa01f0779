#include "host/window_title.h"

#include "model/globals.h"
#include "model/level_names.h"

namespace host {

std::string window_title(const std::string& level_file, bool saved) {
  std::string title = "Tavix Edit";
  if (level_file.empty()) return title;
  title += " - " + level_file;
  if (!saved) title += " *";
  return title;
}

std::string window_title() {
  // Episode 0 is before start-up has chosen the first level.
  if (tavix::TAVIX.EPISODE == 0) return window_title("", true);
  // Level 0 is a new level that has no file until it is saved under a number.
  if (tavix::TAVIX.LEVEL == 0) return window_title("new level", tavix::LEVELSAVED != tavix::FALSE);
  return window_title(tavix::level_file_name(tavix::TAVIX.EPISODE, tavix::TAVIX.LEVEL),
                      tavix::LEVELSAVED != tavix::FALSE);
}

} // namespace host
