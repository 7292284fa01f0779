#pragma once
// The Tiled project written into every folder of exported maps, one for all episodes: string
// enums that make the actor type and the background and music drop-downs in Tiled's
// Properties panel, listing only what exists.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace leveltools {

// The project's file name: the same in every output folder, so that the exports of levels of
// different episodes into one folder share it.
constexpr const char* PROJECT_FILE = "levels.tiled-project";

// The enum of the actor types' names (actor_names.h), as objects' `type` properties name it.
constexpr const char* ACTOR_TYPE_ENUM = "actor_type";
// "background_episode_2", "music_episode_1": the enum of an episode's codes, as its maps'
// properties name it.
std::string background_enum(int episode);
std::string music_enum(int episode);

// One drop-down entry: a code and the text that stands for it, the episode's file names for
// it ("bdforest.mni"), with " #code" added where the same text stands for another code in
// any episode, so that a text names one code whatever the episode.
struct CodeEntry {
  uint8_t code;
  std::string text;
};
// The codes that name a file in the episode, ascending.
std::vector<CodeEntry> background_entries(int episode);
std::vector<CodeEntry> music_entries(int episode);

// The text a map's property holds for a code of the level's episode: its entry, or "code N"
// where the code names no file there.
std::string background_text(int episode, uint8_t code);
std::string music_text(int episode, uint8_t code);
// The code a property's text stands for: an entry of any episode, "code N" or a number.
std::optional<uint8_t> background_code_of(const std::string& text);
std::optional<uint8_t> music_code_of(const std::string& text);

// The project file's text (Tiled's .tiled-project JSON).
std::string tiled_project_text();

} // namespace leveltools
