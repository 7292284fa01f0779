#include "leveltool/level_batch.h"

#include <filesystem>

#include "leveltool/episode_levels.h"
#include "leveltool/level_check.h"
#include "leveltool/level_code_check.h"
#include "leveltool/level_info.h"
#include "leveltool/level_naming.h"
#include "leveltool/level_source.h"
#include "leveltool/level_text.h"
#include "model/actor_table.h"
#include "model/startup.h"
#include "output/json_text.h"
#include "platform/printable_text.h"

namespace leveltools {

namespace {

namespace fs = std::filesystem;

// The worst outcome decides the status: one unreadable level outweighs any number of levels with
// problems.
constexpr int STATUS_PROBLEMS = 1;
constexpr int STATUS_UNREADABLE = 2;

void folder_entries(const std::string& folder, std::vector<LevelEntry>& entries) {
  const size_t first = entries.size();
  for (int episode = 1; episode <= EPISODES; ++episode) {
    for (const FolderLevel& file : level_files_in(fs::u8path(folder), episode))
      entries.push_back({file.path.u8string(), file.refusal});
    for (const fs::path& link : dangling_level_links(fs::u8path(folder), episode))
      entries.push_back({link.u8string(), link.u8string() + ": a link to nothing"});
  }
  if (entries.size() == first)
    entries.push_back({folder, "the folder " + folder + " holds no level files"});
}

// Whether the summary line belongs: more than one level, or a folder (which may hold one).
bool several(const LevelsRequest& request, const std::vector<LevelEntry>& entries) {
  // Each path yields at least one entry, so exactly one entry means exactly one path, and front()
  // exists below.
  if (entries.size() != 1) return true;
  std::error_code error;
  return fs::is_directory(fs::u8path(request.paths.front()), error);
}

// The record of one file: its name first, then what the command says of it.
std::string json_record(const std::string& path, const std::string& fields) {
  return "{\"file\": " + host::json_string(path) + (fields.empty() ? "" : ", " + fields) + "}\n";
}

// The check's problems or its warnings.
template <typename Lines> std::string json_list(const Lines& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + host::json_string(items[i]);
  return out + "]";
}

} // namespace

std::vector<LevelEntry> level_entries(const std::vector<std::string>& paths) {
  tavix::initialise_globals(); // the per-episode tables that name the music and backdrop files
  std::vector<LevelEntry> entries;
  for (const std::string& path : paths) {
    std::error_code error;
    if (fs::is_directory(fs::u8path(path), error))
      folder_entries(path, entries);
    else
      entries.push_back({path, {}});
  }
  return entries;
}

int check_levels(const LevelsRequest& request, std::ostream& out, std::ostream& err) {
  const std::vector<LevelEntry> entries = level_entries(request.paths);
  tavix::READACTORS();
  size_t sound = 0, with_problems = 0, unreadable = 0;
  for (const LevelEntry& entry : entries) {
    ProblemLines problems;
    std::vector<std::string> warnings;
    try {
      if (!entry.error.empty()) throw ToolError{entry.error};
      const LevelSource source = read_level(fs::u8path(entry.path));
      // The text form shows a few of the problems: only those get a line.
      problems = check_level(source, request.json ? EVERY_LINE : SHOWN_PROBLEMS);
      warnings = check_codes(source, fs::u8path(entry.path).filename().u8string());
    } catch (const ToolError& error) {
      ++unreadable;
      report_error(err, error.message);
      if (request.json)
        out << json_record(entry.path, "\"error\": " + host::json_string(error.message));
      continue;
    }
    ++(problems.empty() ? sound : with_problems);
    if (request.json) {
      out << json_record(entry.path, std::string("\"sound\": ") +
                                         (problems.empty() ? "true" : "false") +
                                         ", \"problems\": " + json_list(problems) +
                                         ", \"warnings\": " + json_list(warnings));
      continue;
    }
    // A few problems say what is wrong; thousands (one changed header word can misplace every
    // actor) would bury the other files. --json keeps them all.
    const std::string shown = platform::printable_text(entry.path);
    for (size_t i = 0; i < problems.size() && i < SHOWN_PROBLEMS; ++i)
      out << shown << ": " << problems[i] << "\n";
    if (problems.total() > SHOWN_PROBLEMS)
      out << shown << ": ... and " << problems.total() - SHOWN_PROBLEMS << " more\n";
    // A warning names a code the game may not play or show; the level is sound all the same.
    for (const std::string& warning : warnings) out << shown << ": " << warning << "\n";
    if (problems.empty() && !request.quiet) out << shown << ": sound\n";
  }
  if (!request.json && !request.quiet && several(request, entries)) {
    out << plural(entries.size(), "level", "levels") << ": " << sound << " sound, " << with_problems
        << " with problems";
    if (unreadable) out << ", " << unreadable << " unreadable";
    out << "\n";
  }
  return unreadable ? STATUS_UNREADABLE : with_problems ? STATUS_PROBLEMS : 0;
}

int inform_levels(const LevelsRequest& request, std::ostream& out, std::ostream& err) {
  const std::vector<LevelEntry> entries = level_entries(request.paths);
  tavix::READACTORS();
  const bool headed = several(request, entries) && !request.json;
  bool unreadable = false;
  bool first = true;
  for (const LevelEntry& entry : entries) {
    std::string text;
    try {
      if (!entry.error.empty()) throw ToolError{entry.error};
      const LevelSource source = read_level(fs::u8path(entry.path));
      if (request.json) {
        const std::string json = level_info_json(source); // an object and a newline
        text = json_record(entry.path, json.substr(1, json.size() - 3));
      } else
        text = request.text ? level_text(source) : level_info_text(source);
    } catch (const ToolError& error) {
      unreadable = true;
      report_error(err, error.message);
      continue;
    }
    if (headed)
      out << (first ? "" : "\n") << "file: " << platform::printable_text(entry.path) << "\n";
    first = false;
    out << text;
  }
  return unreadable ? STATUS_UNREADABLE : 0;
}

} // namespace leveltools
