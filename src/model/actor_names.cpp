#include "model/actor_names.h"

#include <map>
#include <set>

#include "model/actor_table.h"
#include "model/level_names.h"

namespace tavix {

namespace {

std::vector<ActorName> make_names() {
  std::map<int, const char*> by_type; // a type listed twice keeps its first row
  for (size_t row = 0; row < ACTOR_TABLE_ROWS; ++row)
    by_type.emplace(ACTOR_TABLE[row].type, ACTOR_TABLE[row].description);
  // The lowest type of a description has it as its name, the others add their number.
  std::set<std::string> taken;
  std::vector<ActorName> names;
  for (const auto& [type, description] : by_type) {
    std::string name = description;
    if (!taken.insert(name).second) name += " #" + std::to_string(type);
    names.push_back({int16_t(type), name});
  }
  return names;
}

} // namespace

const std::vector<ActorName>& actor_names() {
  static const std::vector<ActorName> names = make_names();
  return names;
}

std::string actor_type_name(int type) {
  for (const ActorName& entry : actor_names())
    if (entry.type == type) return entry.name;
  return {};
}

std::optional<int16_t> actor_type_by_name(const std::string& name) {
  for (const ActorName& entry : actor_names())
    if (same_letters(entry.name, name)) return entry.type;
  return std::nullopt;
}

std::string actor_names_text() {
  std::string text;
  for (const ActorName& entry : actor_names())
    text += std::to_string(entry.type) + "\t" + entry.name + "\n";
  return text;
}

} // namespace tavix
