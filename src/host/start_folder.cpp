/*
 * Settles which folder the editor runs in. find_start_folder() tries the start directory, then the
 * remembered folder, and otherwise loops over the dialogs until a choice gives a game folder, the
 * user quits or the question cannot be shown. first_missing_resource() is the one test behind
 * is_game_folder() and game_folder_problem(), so the decision and its explanation rest on the same
 * check. Only a folder chosen in the loop is written to the remembered file, and only after it
 * passed that test.
 */
#include "host/start_folder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "host/user_places.h"
#include "model/level_names.h"
#include "platform/file_lookup.h"
#include "platform/files.h"

namespace host {
namespace fs = std::filesystem;
namespace {

// The files the editor cannot start without, in the order it opens them.
constexpr std::array<const char*, 6> RESOURCE_FILES = {"tiles.mni",  "masktile.mni", "actrinfo.mni",
                                                       "actors.mni", "fonts.mni",    "players.mni"};

bool is_nonempty_regular_file(const fs::path& path) {
  std::error_code error;
  // file_size() reports failure as the largest unsigned value, which would pass as more than zero,
  // so error is looked at last.
  return fs::is_regular_file(path, error) && fs::file_size(path, error) > 0 && !error;
}

std::optional<fs::path> read_remembered(const fs::path& file) {
  const std::optional<std::string> text = read_setting(file);
  if (!text) return std::nullopt;
  // Undoes the u8string() in remember(): the path is handed over as UTF-8 whatever the system's
  // own path encoding is, so both sides have to change together.
  return fs::u8path(*text);
}

void remember(const fs::path& file, const fs::path& folder) {
  write_setting(file, folder.u8string());
}

std::string not_a_game_folder(const fs::path& folder) {
  return "The folder " + game_folder_problem(folder) +
         ". Choose the folder where the game is installed.";
}

} // namespace

std::string first_missing_resource(const fs::path& folder) {
  for (const char* name : RESOURCE_FILES) {
    const platform::FoundName found = platform::find_name(folder, name);
    // Tests the name that find_name() found, so TILES.MNI can serve for tiles.mni; a file of zero
    // bytes counts as missing.
    if (!found.usable() || !is_nonempty_regular_file(folder / found.name)) return name;
  }
  return {};
}

std::string game_folder_problem(const fs::path& folder) {
  std::error_code error;
  if (!fs::exists(folder, error)) return folder.u8string() + " does not exist";
  if (!fs::is_directory(folder, error)) return folder.u8string() + " is not a folder";
  const std::string missing = first_missing_resource(folder);
  if (missing.empty()) return {};
  // Looks the name up again because first_missing_resource() returns only the name, not why it was
  // refused.
  const platform::FoundName found = platform::find_name(folder, missing);
  if (!found.usable())
    return folder.u8string() + " holds several files that could be " + missing + " (" +
           platform::candidates_text(found) + ")";
  return folder.u8string() + " holds no " + missing;
}

bool is_game_folder(const fs::path& folder) { return first_missing_resource(folder).empty(); }

bool is_resource_file_name(const std::string& name) {
  return std::any_of(RESOURCE_FILES.begin(), RESOURCE_FILES.end(),
                     [&name](const char* resource) { return tavix::same_letters(name, resource); });
}

bool copy_missing_files(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directories(to, error);
  if (error) return false;
  // If `from` cannot be opened, the loop runs zero times with error set, and the final return
  // reports a failure instead of an empty success.
  for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
    if (!entry.is_regular_file(error)) continue;
    const fs::path target = to / entry.path().filename();
    // The user's copy stays, in whatever letter case it is named.
    if (platform::find_name(to, entry.path().filename().u8string()).match !=
        platform::NameMatch::MISSING)
      continue;
    // The copy is made under another name in the same folder and then renamed, so tiles.mni
    // appears only once .tiles.mni.copy is complete. A leftover temporary is overwritten.
    const fs::path temporary = to / ("." + entry.path().filename().string() + ".copy");
    fs::copy_file(entry.path(), temporary, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(temporary, target, error);
    if (error) {
      // remove() reuses error and clears it when it succeeds, so the failure is returned outright.
      // Files finished earlier stay, and the next call skips them.
      fs::remove(temporary, error);
      return false;
    }
  }
  return !error;
}

StartFolders default_start_folders(const fs::path& start_dir) {
  StartFolders folders;
  folders.start_dir = start_dir;
  folders.remembered_file = user_config_dir() / "game-folder";
  folders.installed_samples = installed_sample_data();
  folders.user_samples = user_data_dir() / "sample-data";
  return folders;
}

StartAnswer find_start_folder(const StartFolders& folders, StartDialogs& dialogs, bool ask_again) {
  // A folder chosen before that is gone (an unplugged drive) is named, so that the user knows
  // why the question comes again.
  std::string gone;
  if (!ask_again) {
    // The start directory wins over the remembered folder and is not remembered itself.
    if (is_game_folder(folders.start_dir)) return {folders.start_dir};
    if (const std::optional<fs::path> remembered = read_remembered(folders.remembered_file)) {
      if (is_game_folder(*remembered)) return {remembered};
      gone = " The folder chosen last time, " + game_folder_problem(*remembered) + ".";
    }
  }

  const bool offer_folder = dialogs.can_choose_folder();
  const bool offer_samples = is_game_folder(folders.installed_samples);
  std::string message =
      ask_again
          ? "Which levels should Tavix Edit open? The game's folder holds its files (" +
                std::string(RESOURCE_FILES[0]) + " and the others)."
          : "Tavix Edit needs the game's files (" + std::string(RESOURCE_FILES[0]) +
                " and the others) and found none in " + folders.start_dir.u8string() + "." + gone;
  if (!offer_folder)
    message +=
        " To edit the game's own levels, start it as: tavix-edit --dir FOLDER, where "
        "FOLDER holds the game's files.";
  for (;;) {
    switch (dialogs.ask(message, offer_folder, offer_samples)) {
      case StartChoice::CANNOT_ASK:
        // asked is false here and nowhere else in this function, which tells this answer from
        // QUIT, where {} leaves it true.
        return {std::nullopt, false};
      case StartChoice::QUIT:
        return {};
      case StartChoice::SAMPLE_LEVELS:
        if (!offer_samples) return {}; // a choice that was not offered
        // A successful copy is not enough: an empty tiles.mni already in user_samples is skipped
        // by the copy, and is_game_folder() then rejects the folder.
        if (copy_missing_files(folders.installed_samples, folders.user_samples) &&
            is_game_folder(folders.user_samples)) {
          remember(folders.remembered_file, folders.user_samples);
          return {folders.user_samples};
        }
        dialogs.tell("The sample levels could not be copied to " + folders.user_samples.u8string() +
                     ".");
        continue;
      case StartChoice::CHOOSE_FOLDER: {
        if (!offer_folder) return {};
        const std::optional<fs::path> chosen = dialogs.choose_folder();
        if (!chosen) continue;
        if (!is_game_folder(*chosen)) {
          dialogs.tell(not_a_game_folder(*chosen));
          continue;
        }
        remember(folders.remembered_file, *chosen);
        return {chosen};
      }
    }
  }
}

} // namespace host
