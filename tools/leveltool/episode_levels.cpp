#include "leveltool/episode_levels.h"

#include <algorithm>
#include <cctype>

#include "model/globals.h"
#include "model/level_names.h"
#include "model/startup.h"

namespace leveltools {

namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

} // namespace

std::vector<std::string> episode_level_files(int episode) {
  if (episode < 1 || episode > EPISODES) return {};
  if (tavix::NUMBERLEVELS[size_t(episode)] == 0) tavix::initialise_globals();
  std::vector<std::string> names;
  for (int level = 1; level <= tavix::NUMBERLEVELS[size_t(episode)]; ++level)
    names.push_back(tavix::level_file_name(uint8_t(episode), uint8_t(level)));
  return names;
}

int episode_of_level_file(const std::string& file_name) {
  const std::string wanted = lower(file_name);
  for (int episode = 1; episode <= EPISODES; ++episode)
    for (const std::string& name : episode_level_files(episode))
      if (lower(name) == wanted) return episode;
  return 0;
}

} // namespace leveltools
