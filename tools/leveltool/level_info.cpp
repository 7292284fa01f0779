/*
 * Turns a loaded level into a report, either as indented text or as one JSON object. Both forms
 * first count the live actors per type, looking up each type's description in the actor table, and
 * then match the header's background and music codes against the fixed per-episode tables. Those
 * tables are global state that is only read here, so they must be filled before a report is made.
 */
#include "leveltool/level_info.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "model/actor_table.h"
#include "model/globals.h"
#include "model/level_names.h"
#include "output/json_text.h"

namespace leveltools {

namespace {

struct TypeCount {
  int type;
  int count;
  const char* description; // nullptr: the table has no row for it
};

// Every type in `unknown` is also in `types`, there with a null description, so the counts in
// `types` add up to live_actors.
struct Summary {
  int live_actors = 0;
  std::vector<TypeCount> types; // ascending type number
  std::vector<int> unknown;     // types with no row
};

// Both ways of counting below hand each type to `add` once and in ascending order, so the report
// is the same whichever one runs.
Summary summarise(const tavix::LevelFile& level) {
  Summary summary;
  const auto add = [&summary](int type, int count) {
    const char* description = tavix::actor_description(type);
    summary.types.push_back({type, count, description});
    if (!description) summary.unknown.push_back(type);
  };
  // The live types in order, then counted run by run: a level holds up to 21,845 actors, of
  // any of 32,768 types, and no tree node is made for each type. A long list is counted per
  // type number instead, which costs a pass over the 32,768 numbers but no sort.
  std::vector<int16_t> types;
  types.reserve(level.actors.size());
  // Entry 0 of the list is skipped, as it is not counted as an actor, and a negative ID marks a
  // deleted entry.
  for (size_t i = 1; i < level.actors.size(); ++i)
    if (level.actors[i].ID >= 0) types.push_back(level.actors[i].ID);
  summary.live_actors = int(types.size());
  constexpr size_t TYPE_NUMBERS = 32768;
  // The limit is 32768 / 8 = 4096 live actors; from there on the counting pass is used.
  if (types.size() >= TYPE_NUMBERS / 8) {
    std::vector<uint16_t> counts(TYPE_NUMBERS, 0); // 21,845 actors at most
    // Negative IDs were left out above, so the index stays within 0 to 32767.
    for (const int16_t type : types) ++counts[size_t(type)];
    for (size_t type = 0; type < TYPE_NUMBERS; ++type)
      if (counts[type] > 0) add(int(type), counts[type]);
    return summary;
  }
  // A list already in order needs only this one pass and no sort.
  if (!std::is_sorted(types.begin(), types.end())) std::sort(types.begin(), types.end());
  for (size_t run = 0; run < types.size();) {
    // The list is sorted, so upper_bound finds the end of the run by binary search. With types 3,
    // 3, 7 the first run ends at 2 and adds type 3 twice; the next starts at 2, ends at 3 and adds
    // type 7 once.
    const size_t end =
        size_t(std::upper_bound(types.begin() + run, types.end(), types[run]) - types.begin());
    add(types[run], int(end - run));
    run = end;
  }
  return summary;
}

// The entries of one episode's table that carry a code.
template <size_t entries>
std::vector<std::string> names_for(const tavix::BACKGROUNDRECORD (&table)[entries][4], int episode,
                                   uint8_t code) {
  std::vector<std::string> names;
  // Row 0 is skipped, and episodes index the second dimension directly from 1, which is why it has
  // 4 columns for 3 episodes. Several rows may share a code; empty file names are kept for the
  // caller to deal with.
  for (size_t entry = 1; entry < entries; ++entry)
    if (table[entry][episode].CODE == code) names.push_back(table[entry][episode].FILENAME);
  return names;
}

// Entries without a file name play nothing: a code with only those names no file.
std::string join_names(const std::vector<std::string>& names) {
  std::string out;
  // The separator depends on what has been written so far, not on the position, so a skipped empty
  // name leaves no stray comma: "A", "", "B" gives "A, B".
  for (const auto& name : names)
    if (!name.empty()) out += (out.empty() ? "" : ", ") + name;
  return out.empty() ? "none" : out;
}

// Builds an object keyed by episode number as a string, such as {"1": ["A"], "2": [], "3": []}.
// Unlike the text report it keeps empty names, as empty strings, and an episode without a match
// gets an empty array.
template <size_t entries>
std::string json_names_per_episode(const tavix::BACKGROUNDRECORD (&table)[entries][4],
                                   uint8_t code) {
  std::string out = "{";
  for (int episode = 1; episode <= tavix::EPISODES; ++episode) {
    out += (episode > 1 ? ", " : "") + std::string("\"") + std::to_string(episode) + "\": [";
    bool first = true;
    for (const auto& name : names_for(table, episode, code)) {
      out += (first ? "" : ", ") + host::json_string(name);
      first = false;
    }
    out += "]";
  }
  return out + "}";
}

} // namespace

std::vector<std::string> background_names(int episode, uint8_t code) {
  return names_for(tavix::BACKGROUND, episode, code);
}
std::vector<std::string> music_names(int episode, uint8_t code) {
  return names_for(tavix::MUSIC, episode, code);
}

std::string level_info_text(const LevelSource& source) {
  const tavix::LevelFile& level = source.level;
  const Summary summary = summarise(level);
  std::ostringstream out;
  out << "width: " << level.header.XLENGTH << "\n";
  out << "height: " << level.header.YLENGTH << "\n";
  // The int{} makes the code print as a number; a uint8_t would be streamed as a character.
  out << "background: " << int{level.header.BACKGROUND} << "\n";
  for (int episode = 1; episode <= tavix::EPISODES; ++episode)
    out << "  episode " << episode << ": "
        << join_names(names_for(tavix::BACKGROUND, episode, level.header.BACKGROUND)) << "\n";
  out << "music: " << int{level.header.MUSIC} << "\n";
  for (int episode = 1; episode <= tavix::EPISODES; ++episode)
    out << "  episode " << episode << ": "
        << join_names(names_for(tavix::MUSIC, episode, level.header.MUSIC)) << "\n";
  out << "actors: " << summary.live_actors << "\n";
  for (const TypeCount& type : summary.types)
    out << "  " << type.type << " x" << type.count << "  "
        << (type.description ? type.description : "unknown type") << "\n";
  out << "types without a row in the actor table:";
  if (summary.unknown.empty()) out << " none";
  for (const int type : summary.unknown) out << " " << type;
  out << "\n";
  // Both sizes are shown so that a file longer or shorter than its header implies can be noticed.
  out << "file size: " << source.file_size << " (the header implies " << implied_file_size(level)
      << ")\n";
  return out.str();
}

std::string level_info_json(const LevelSource& source) {
  const tavix::LevelFile& level = source.level;
  const Summary summary = summarise(level);
  std::ostringstream out;
  out << "{\"width\": " << level.header.XLENGTH << ", \"height\": " << level.header.YLENGTH
      << ", \"background\": {\"code\": " << int{level.header.BACKGROUND}
      << ", \"files\": " << json_names_per_episode(tavix::BACKGROUND, level.header.BACKGROUND)
      << "}"
      << ", \"music\": {\"code\": " << int{level.header.MUSIC}
      << ", \"files\": " << json_names_per_episode(tavix::MUSIC, level.header.MUSIC) << "}"
      << ", \"actors\": " << summary.live_actors << ", \"types\": [";
  for (size_t i = 0; i < summary.types.size(); ++i) {
    const TypeCount& type = summary.types[i];
    // A type without a row gets a bare null, not a quoted string, so a reader can tell it from a
    // real description.
    out << (i ? ", " : "") << "{\"type\": " << type.type << ", \"count\": " << type.count
        << ", \"description\": "
        << (type.description ? host::json_string(type.description) : "null") << "}";
  }
  out << "], \"unknown_types\": [";
  for (size_t i = 0; i < summary.unknown.size(); ++i) out << (i ? ", " : "") << summary.unknown[i];
  out << "], \"file_size\": " << source.file_size
      << ", \"implied_size\": " << implied_file_size(level) << "}\n";
  return out.str();
}

} // namespace leveltools
