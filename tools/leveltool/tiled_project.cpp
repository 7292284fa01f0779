/*
 * Turns background and music codes into drop-down texts and back, and writes the Tiled project
 * that lists those texts. Both kinds share one path, which takes the lookup of file names as a
 * function pointer. A text's final form depends on the codes of all episodes, so entries are
 * worked out for all of them together, and again at each call, as nothing is cached. What
 * code_text writes, code_of must be able to read.
 */
#include "leveltool/tiled_project.h"

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "model/actor_names.h"
#include "leveltool/episode_levels.h"
#include "leveltool/level_info.h"
#include "leveltool/level_naming.h"

namespace leveltools {

namespace {

constexpr int CODES = 256;
constexpr const char* CODE_PREFIX = "code ";

using NamesOf = std::vector<std::string> (*)(int, uint8_t);

// The file names of a code in one episode, each once; empty when it names no file.
std::string names_text(NamesOf names_of, int episode, uint8_t code) {
  // Keeps the lookup's order and drops empty and repeated names, so a code whose names are all
  // empty gives an empty text.
  std::vector<std::string> names;
  for (const std::string& name : names_of(episode, code))
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(name);
  return joined(names);
}

// Every episode's entries at once: a text shared by two codes anywhere gets each its number.
std::vector<std::vector<CodeEntry>> all_entries(NamesOf names_of) {
  // One more than the episodes, so that an episode's number is its index; element 0 stays empty.
  std::vector<std::vector<CodeEntry>> entries(EPISODES + 1);
  // A set of codes, not a count of uses: the same text for the same code in several episodes stays
  // without a number.
  std::map<std::string, std::set<int>> codes_of_text;
  for (int episode = 1; episode <= EPISODES; ++episode)
    for (int code = 0; code < CODES; ++code) {
      const std::string text = names_text(names_of, episode, uint8_t(code));
      if (text.empty()) continue;
      entries[size_t(episode)].push_back({uint8_t(code), text});
      codes_of_text[text].insert(code);
    }
  // A second pass, since a text's first code is met before the code it clashes with. If "a.mni" is
  // code 3 in episode 1 and code 7 in episode 2, the entries become "a.mni #3" and "a.mni #7".
  for (std::vector<CodeEntry>& episode : entries)
    for (CodeEntry& entry : episode)
      if (codes_of_text[entry.text].size() > 1) entry.text += " #" + std::to_string(entry.code);
  return entries;
}

std::vector<CodeEntry> entries_of(NamesOf names_of, int episode) {
  // Guards the index below. An episode out of range has no entries, so code_text answers "code N"
  // for each of its codes.
  if (episode < 1 || episode > EPISODES) return {};
  return all_entries(names_of)[size_t(episode)];
}

std::string code_text(NamesOf names_of, int episode, uint8_t code) {
  for (const CodeEntry& entry : entries_of(names_of, episode))
    if (entry.code == code) return entry.text;
  return CODE_PREFIX + std::to_string(code);
}

std::optional<uint8_t> number_of(const std::string& text) {
  // At most three digits reach stoi, so it can neither throw nor overflow. "007" gives 7, while
  // "256", "-1" and " 5" give nothing.
  if (text.empty() || text.size() > 3 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int number = std::stoi(text);
  if (number >= CODES) return std::nullopt;
  return uint8_t(number);
}

std::optional<uint8_t> code_of(NamesOf names_of, const std::string& text) {
  // A text with the prefix is decided here: "code 12" gives 12, and "code x" gives nothing without
  // a look at the entries.
  if (text.rfind(CODE_PREFIX, 0) == 0)
    return number_of(text.substr(std::string(CODE_PREFIX).size()));
  if (const auto number = number_of(text)) return number;
  // The first match will do whatever its episode, because the added numbers keep a text from
  // standing for two codes.
  for (const std::vector<CodeEntry>& episode : all_entries(names_of))
    for (const CodeEntry& entry : episode)
      if (entry.text == text) return entry.code;
  return std::nullopt;
}

nlohmann::json string_enum(int id, const std::string& name,
                           const std::vector<std::string>& values) {
  return {{"id", id},         {"name", name},          {"type", "enum"}, {"storageType", "string"},
          {"values", values}, {"valuesAsFlags", false}};
}

std::vector<std::string> texts(const std::vector<CodeEntry>& entries) {
  std::vector<std::string> values;
  for (const CodeEntry& entry : entries) values.push_back(entry.text);
  return values;
}

} // namespace

std::string background_enum(int episode) { return "background_episode_" + std::to_string(episode); }
std::string music_enum(int episode) { return "music_episode_" + std::to_string(episode); }

std::vector<CodeEntry> background_entries(int episode) {
  return entries_of(background_names, episode);
}
std::vector<CodeEntry> music_entries(int episode) { return entries_of(music_names, episode); }
std::string background_text(int episode, uint8_t code) {
  return code_text(background_names, episode, code);
}
std::string music_text(int episode, uint8_t code) { return code_text(music_names, episode, code); }
std::optional<uint8_t> background_code_of(const std::string& text) {
  return code_of(background_names, text);
}
std::optional<uint8_t> music_code_of(const std::string& text) { return code_of(music_names, text); }

std::string tiled_project_text() {
  std::vector<std::string> actor_values;
  for (const tavix::ActorName& entry : tavix::actor_names()) actor_values.push_back(entry.name);
  nlohmann::json types = nlohmann::json::array({string_enum(1, ACTOR_TYPE_ENUM, actor_values)});
  // The ids must differ within the project: 1 is the actor enum, then each episode takes two, 2
  // and 3 for episode 1, 4 and 5 for episode 2.
  for (int episode = 1; episode <= EPISODES; ++episode) {
    types.push_back(
        string_enum(2 * episode, background_enum(episode), texts(background_entries(episode))));
    types.push_back(
        string_enum(2 * episode + 1, music_enum(episode), texts(music_entries(episode))));
  }
  const nlohmann::json project = {
      {"automappingRulesFile", ""},     {"commands", nlohmann::json::array()},
      {"extensionsPath", "extensions"}, {"folders", {"."}},
      {"objectTypesFile", ""},          {"propertyTypes", types},
  };
  // The JSON library keeps object keys sorted, so the same tables give the same text each time.
  return project.dump(4) + "\n";
}

} // namespace leveltools
