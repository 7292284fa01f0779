#include "leveltool/tiled_project.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "leveltool/episode_levels.h"
#include "leveltool/level_info.h"
#include "leveltool/level_naming.h"
#include "model/actor_names.h"

namespace leveltools {

namespace {

constexpr int CODES = 256;

// Tiled tells enum values apart by their text: a repeated one gets its number.
std::vector<std::string> made_unique(std::vector<std::string> values) {
  std::set<std::string> seen;
  for (size_t i = 0; i < values.size(); ++i)
    if (!seen.insert(values[i]).second) values[i] += " #" + std::to_string(i);
  return values;
}

std::vector<std::string> code_values(int episode, std::vector<std::string> (*names_of)(int, uint8_t)) {
  std::vector<std::string> values;
  for (int code = 0; code < CODES; ++code) {
    std::vector<std::string> names;
    for (int e = 1; e <= EPISODES; ++e)
      if (episode == 0 || e == episode)
        for (const std::string& name : names_of(e, uint8_t(code))) {
          const std::string shown = name.empty() ? "(empty entry)" : name;
          if (std::find(names.begin(), names.end(), shown) == names.end()) names.push_back(shown);
        }
    values.push_back(names.empty() ? "code " + std::to_string(code) + " (no file)" : joined(names));
  }
  return made_unique(values);
}

nlohmann::json int_enum(int id, const char* name, const std::vector<std::string>& values) {
  return {{"id", id}, {"name", name}, {"type", "enum"}, {"storageType", "int"}, {"values", values}, {"valuesAsFlags", false}};
}

} // namespace

std::vector<std::string> actor_type_values() {
  const std::vector<tavix::ActorName>& names = tavix::actor_names();
  std::vector<std::string> values(size_t(names.back().type) + 1);
  for (size_t type = 0; type < values.size(); ++type) values[type] = "(no type " + std::to_string(type) + ")";
  for (const tavix::ActorName& entry : names) values[size_t(entry.type)] = entry.name;
  return values;
}

std::vector<std::string> background_values(int episode) { return code_values(episode, background_names); }
std::vector<std::string> music_values(int episode) { return code_values(episode, music_names); }

std::string tiled_project_text(int episode) {
  const nlohmann::json project = {
      {"automappingRulesFile", ""},
      {"commands", nlohmann::json::array()},
      {"extensionsPath", "extensions"},
      {"folders", {"."}},
      {"objectTypesFile", ""},
      {"propertyTypes",
       {int_enum(1, ACTOR_TYPE_ENUM, actor_type_values()), int_enum(2, BACKGROUND_ENUM, background_values(episode)),
        int_enum(3, MUSIC_ENUM, music_values(episode))}},
  };
  return project.dump(4) + "\n";
}

} // namespace leveltools
