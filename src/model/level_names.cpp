/*
 * Maps an episode and level number to a file name and back. The reverse lookup builds each
 * candidate with level_file_name and compares without regard to case, so both directions follow
 * the same naming rule.
 */
#include "model/level_names.h"

#include <cctype>

namespace tavix {

namespace {

struct BonusLevel {
  uint8_t EPISODE;
  uint8_t LEVEL;
  const char* FILENAME;
};

// The last two levels of each episode have fixed names instead of letter and number.
constexpr BonusLevel BONUS_LEVELS[] = {
    {1, 12, "bonus1.mni"}, {1, 13, "bonus2.mni"}, {2, 11, "bonus3.mni"},
    {2, 12, "bonus4.mni"}, {3, 11, "bonus5.mni"}, {3, 12, "bonus6.mni"},
};

} // namespace

std::string level_file_name(uint8_t episode, uint8_t level) {
  for (const BonusLevel& bonus : BONUS_LEVELS)
    if (bonus.EPISODE == episode && bonus.LEVEL == level) return bonus.FILENAME;
  // 64 is the character before 'A', so episode 1, level 3 gives "A3.mni".
  return std::string(1, static_cast<char>(64 + episode)) + std::to_string(level) + ".mni";
}

bool same_letters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<LevelNumber> level_of_file_name(const std::string& file_name) {
  for (uint8_t episode = 1; episode <= EPISODES; ++episode)
    for (uint8_t level = 1; level <= EPISODE_LEVEL_COUNTS[episode]; ++level)
      if (same_letters(file_name, level_file_name(episode, level)))
        return LevelNumber{episode, level};
  // Also the result for a bonus name whose level number exceeds its episode's count.
  return std::nullopt;
}

} // namespace tavix
