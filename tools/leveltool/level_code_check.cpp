/*
 * Looks up a level's background and music codes in the name tables for its episode and gives one
 * warning for each code that stands for no file there.
 */
#include "leveltool/level_code_check.h"

#include "leveltool/episode_levels.h"
#include "leveltool/level_info.h"

namespace leveltools {

namespace {

void check_code(const char* what, uint8_t code, int episode,
                std::vector<std::string> (*names_of)(int, uint8_t),
                std::vector<std::string>& warnings) {
  // Episode 0 means the file name gave none, so a file in any episode settles it; with episode 2,
  // only e = 2 is asked.
  for (int e = 1; e <= EPISODES; ++e)
    if ((episode == 0 || e == episode) && !names_of(e, code).empty()) return;
  warnings.push_back(
      "warning: " + std::string(what) + " code " + std::to_string(code) + " names no file " +
      (episode ? "in episode " + std::to_string(episode) : std::string("in any episode")));
}

} // namespace

std::vector<std::string> check_codes(const LevelSource& source, const std::string& file_name) {
  const int episode = episode_of_level_file(file_name);
  std::vector<std::string> warnings;
  check_code("background", source.level.header.BACKGROUND, episode, background_names, warnings);
  check_code("music", source.level.header.MUSIC, episode, music_names, warnings);
  return warnings;
}

} // namespace leveltools
