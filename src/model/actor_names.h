#pragma once
// Actor types by name, for the editor's find, Tiled's Objects panel and maps that give a type
// by name: the actor table's description; where several types share one, the lowest type has it
// alone and the others add " #" and their number ("purple fountain", "purple fountain #3").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavix {

struct ActorName {
  int16_t type;
  std::string name;
};

// Every type of the actor table, ascending by type.
const std::vector<ActorName>& actor_names();
// The name of a type, or empty for a type without a row in the table.
std::string actor_type_name(int type);
// The type of that name in any letter case ("STAR", "Star #295"), or nullopt.
std::optional<int16_t> actor_type_by_name(const std::string& name);

// "type<TAB>name" lines, ascending by type (what `tavix-level types` prints).
std::string actor_names_text();

} // namespace tavix
