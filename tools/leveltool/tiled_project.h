#pragma once
// The Tiled project written beside exported maps: enums that make the actor type and the
// background and music codes drop-downs in Tiled's Properties panel.
#include <string>
#include <vector>

namespace leveltools {

// The enums' names, as the map's properties name them in `propertytype`.
constexpr const char* ACTOR_TYPE_ENUM = "actor_type";
constexpr const char* BACKGROUND_ENUM = "background_code";
constexpr const char* MUSIC_ENUM = "music_code";

// Value n of each enum stands for type or code n (Tiled stores an int enum as its index), so
// every number up to the last has a value, also those that name nothing.
std::vector<std::string> actor_type_values();
// The episode's file names for each code 0 to 255; episode 0 (not known): every episode's.
std::vector<std::string> background_values(int episode);
std::vector<std::string> music_values(int episode);

// The project file's text (Tiled's .tiled-project JSON).
std::string tiled_project_text(int episode);

} // namespace leveltools
