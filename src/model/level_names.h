#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tavix {

// File name of level `level` of episode `episode`: the bonus table first, else A1.mni ... C12.mni.
std::string level_file_name(uint8_t episode, uint8_t level);

// The number of episodes, numbered 1..EPISODES.
constexpr int EPISODES = 3;

// The number of levels of each episode (index 1..EPISODES), as NUMBERLEVELS starts.
constexpr uint8_t EPISODE_LEVEL_COUNTS[EPISODES + 1] = {0, 13, 12, 12};

struct LevelNumber {
  uint8_t episode = 0;
  uint8_t level = 0;
};

// True when `a` and `b` differ at most in letter case, as the game's file names are matched.
bool same_letters(const std::string& a, const std::string& b);

// The level whose file `file_name` names, in any letter case ("b3.MNI" is episode 2 level 3,
// "BONUS1.mni" episode 1 level 12); nothing for a name no level has (A0.mni, B12.mni, which
// is bonus4.mni's level, tiles.mni).
std::optional<LevelNumber> level_of_file_name(const std::string& file_name);

} // namespace tavix
