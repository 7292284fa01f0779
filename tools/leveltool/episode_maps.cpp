/*
 * Converts a whole episode to Tiled maps with a world file, and back. Export reads and checks all
 * levels first, then lays the maps in one row and hands maps and world to export_maps together.
 * Import goes from the world's list to converted level bytes keyed by level name, then compares
 * these with the folder and saves only what differs. In both directions the checks that can refuse
 * a level or map come before the first write.
 */
#include "leveltool/episode_maps.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "leveltool/companion_files.h"
#include "leveltool/episode_levels.h"
#include "leveltool/level_naming.h"
#include "leveltool/map_layout.h"
#include "platform/printable_text.h"
#include "leveltool/output_files.h"
#include "leveltool/tile_mapping.h"
#include "tmxformat/map_refusals.h"
#include "leveltool/tmx_export.h"
#include "leveltool/tmx_import.h"
#include "platform/file_lookup.h"

namespace leveltools {

namespace {

// Empty columns between two maps of the world, so that their edges can be told apart.
constexpr int WORLD_GAP_PIXELS = 8 * CELL_PIXELS;

using tmx::quoted;

// "episode-2": the name of an episode's world and project before their endings.
std::string episode_stem(int episode) { return "episode-" + std::to_string(episode); }

std::string world_name(int episode) { return episode_stem(episode) + ".world"; }

// Cuts at the last dot; a name without one is returned whole, since substr takes npos as "to the
// end".
std::string stem_of(const std::string& file_name) {
  return file_name.substr(0, file_name.rfind('.'));
}

// Compares in lower case, so "Episode-2.World" gives 2; 0 means the name tells no episode.
int episode_of_world(const std::filesystem::path& world) {
  const std::string name = lower_case(world.filename().u8string());
  for (int episode = 1; episode <= EPISODES; ++episode)
    if (name == world_name(episode)) return episode;
  return 0;
}

// The level files of an episode; throws ToolError for a number that is none.
std::vector<std::string> episode_files(int episode) {
  std::vector<std::string> names = episode_level_files(episode);
  if (names.empty())
    throw ToolError{"episode " + std::to_string(episode) + " is not one of 1 to " +
                    std::to_string(EPISODES)};
  return names;
}

} // namespace

void export_episode(const std::filesystem::path& level_dir, const std::filesystem::path& data_dir,
                    int episode, const std::filesystem::path& out_dir, tmx::MapFormat format,
                    std::ostream& report, std::ostream& warnings) {
  const std::vector<std::string> names = episode_files(episode);
  for (const std::filesystem::path& link : dangling_level_links(level_dir, episode))
    warnings << "tavix-level: skipped " << link.u8string() << ": a link to nothing\n";
  // sources and map_names grow together, one entry each per level, and are matched by index
  // further down.
  std::vector<LevelSource> sources;
  std::vector<std::string> map_names;
  for (const FolderLevel& found : level_files_in(level_dir, episode)) {
    // An ambiguous name stops the whole export, unlike a dangling link, which is only warned
    // about.
    if (!found.refusal.empty()) throw ToolError{found.refusal};
    const std::filesystem::path& path = found.path;
    try {
      sources.push_back(read_level(path));
      // Done while still reading, so a level that cannot be exported is refused before any file is
      // written; the catch adds the level's path to the message.
      refuse_unkeepable(sources.back());
    } catch (const ToolError& failure) {
      throw ToolError{path.string() + ": " + failure.message};
    }
    map_names.push_back(stem_of(path.filename().u8string()) + tmx::map_ending(format));
  }
  if (sources.empty())
    throw ToolError{"no level of episode " + std::to_string(episode) + " in " + level_dir.string() +
                    " (" + joined(names) + ")"};

  ExportedMaps maps;
  maps.dir = out_dir;
  maps.format = format;
  maps.episode = episode;
  maps.map_links = platform::Links::REFUSE; // every file in OUT/ is the tool's own
  nlohmann::json placed = nlohmann::json::array();
  int x = 0;
  for (size_t i = 0; i < sources.size(); ++i) {
    // The export keeps pointers into sources, so that vector must not grow from here on; this is
    // why all levels are read in a loop of their own.
    maps.levels.push_back({&sources[i], map_names[i]});
    const int width = sources[i].level.header.XLENGTH * CELL_PIXELS;
    const int height = sources[i].level.header.YLENGTH * CELL_PIXELS;
    placed.push_back(
        {{"fileName", map_names[i]}, {"x", x}, {"y", 0}, {"width", width}, {"height", height}});
    // Maps stand in one row, each starting a gap after the one before: if the first level is 100
    // cells wide, the second starts at cell 108.
    x += width + WORLD_GAP_PIXELS;
  }
  const nlohmann::json world = {
      {"maps", placed}, {"onlyShowAdjacentMaps", false}, {"type", "world"}};
  const std::string world_text = world.dump(4) + "\n";
  maps.after.push_back({out_dir / world_name(episode),
                        std::vector<uint8_t>(world_text.begin(), world_text.end()),
                        platform::Links::REFUSE});
  // Reporting waits until this returns, so a failed export does not claim any map as exported.
  export_maps(maps, data_dir);
  for (const std::string& map : map_names)
    report << "exported " << platform::printable_text(stem_of(map)) << ".mni to "
           << platform::printable_text(map) << "\n";
  report << "world: " << platform::printable_path(out_dir / world_name(episode)) << "\n";
}

void import_episode(const std::filesystem::path& world, int episode,
                    const std::filesystem::path& level_dir, std::ostream& report,
                    std::ostream& warnings) {
  const std::string place = "world " + quoted(world.filename().u8string());
  // An episode given by the caller wins; the file's name is asked only when the number is 0.
  if (episode == 0) episode = episode_of_world(world);
  if (episode == 0)
    throw ToolError{place +
                    ": cannot tell its episode; name it episode-N.world or give --episode N"};
  const std::vector<std::string> names = episode_files(episode);

  std::string failure;
  const auto text = read_map_text(world, &failure);
  if (!text) throw ToolError{"cannot read " + world.u8string() + ": " + failure};
  // The last argument turns parse exceptions off: bad JSON comes back as a discarded value, tested
  // first below. The order of those tests matters, as "maps" may be indexed on a const value only
  // once it is known to exist.
  const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
  if (document.is_discarded() || !document.is_object() || !document.contains("maps") ||
      !document["maps"].is_array())
    throw ToolError{place + ": not a Tiled world (a JSON object with a list of maps)"};

  // Every map converted before any level is written: a bad one leaves the levels as they were.
  std::map<std::string, std::vector<uint8_t>> levels; // level file name: bytes
  std::vector<std::string> notes;                     // "A1.tmx: object 3: retyped ..."
  for (const nlohmann::json& entry : document["maps"]) {
    if (!entry.is_object() || !entry.contains("fileName") || !entry["fileName"].is_string())
      throw ToolError{place + ": a map without a fileName"};
    const std::string file = entry["fileName"].get<std::string>();
    // Only the stem counts, in any letter case: "maps/a1.tmx" is matched to A1.mni, whatever its
    // folder or ending.
    const std::string stem = lower_case(std::filesystem::u8path(file).stem().u8string());
    const auto level = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
      return lower_case(stem_of(name)) == stem;
    });
    if (level == names.end())
      throw ToolError{place + ": map " + quoted(file) + " is no level of episode " +
                      std::to_string(episode) + " (" + joined(names) + ")"};
    // Two entries can differ in ending or letter case and still mean one level, as A1.tmx and
    // a1.tmj do; without this the later one would silently win.
    if (levels.count(*level)) throw ToolError{place + ": two maps for " + *level};
    // Map names are relative to the world's own folder, not to the current directory.
    const std::filesystem::path map_path = world.parent_path() / std::filesystem::u8path(file);
    std::error_code error;
    if (!std::filesystem::exists(map_path, error))
      throw ToolError{place + ": map " + quoted(file) + " does not exist"};
    try {
      std::vector<std::string> retyped;
      // The bytes stay in memory for now. Notes and errors get the map's file name in front, since
      // the converter's messages are passed on for many maps at once.
      levels[*level] = level_from_tmx_file(map_path, &retyped);
      for (const std::string& note : retyped) notes.push_back(file + ": " + note);
    } catch (const ToolError& failure) {
      throw ToolError{file + ": " + failure.message};
    }
  }
  // One batch, each level replaced under the name it has on disk: a write that fails leaves
  // every level as it was, not the first ones replaced.
  int unchanged = 0;
  std::vector<platform::FileReplacement> changed;
  std::vector<std::string> written;
  // Walks the episode's names rather than the map, whose text order would put A10 before A2.
  // Levels the world does not mention are skipped and left alone.
  for (const std::string& name : names) {
    const auto found = levels.find(name);
    if (found == levels.end()) continue;
    // Looks up the name the level has on disk, so that an existing file in another letter case is
    // replaced instead of gaining a twin. An ambiguous name throws here, still before any write.
    const platform::FoundName on_disk = platform::find_name(level_dir, name);
    if (!on_disk.usable())
      throw ToolError{(level_dir / name).u8string() + ": " + platform::ambiguity_text(on_disk)};
    platform::FileReplacement file{level_dir / on_disk.name, found->second};
    // Levels that convert back to the same bytes are left out of the batch and only counted.
    if (file_holds(file)) {
      ++unchanged;
      continue;
    }
    changed.push_back(std::move(file));
    written.push_back(on_disk.name);
  }
  // A rename that fails part-way would leave the first levels replaced: what would fail is
  // refused first.
  for (const platform::FileReplacement& file : changed) refuse_unwritable_output(file.path);
  save_files(changed);
  // Notes and "wrote" lines come after the save, so they appear only when the batch went through.
  // The unchanged count covers just the levels the world names.
  for (const std::string& note : notes) warnings << note << "\n";
  for (const std::string& name : written) report << "wrote " << name << "\n";
  report << plural(unchanged, "level", "levels") << " unchanged\n";
}

} // namespace leveltools
