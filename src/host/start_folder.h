#pragma once
// Where a window start finds the game's files when the command line names no folder: the
// start directory, the folder chosen last time, a folder the user chooses now, or a writable
// copy of the sample levels. The headless host never asks; --dir always wins.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace host {

// True when `folder` holds every resource file the editor reads at start.
bool is_game_folder(const std::filesystem::path& folder);
// The first resource file `folder` lacks ("tiles.mni", ...), empty when none is missing.
std::string first_missing_resource(const std::filesystem::path& folder);

enum class StartChoice { CHOOSE_FOLDER, SAMPLE_LEVELS, QUIT };

// What a window host shows before the editor starts; each system has its own.
class StartDialogs {
public:
  virtual ~StartDialogs() = default;
  // Whether choose_folder can show a folder chooser at all.
  virtual bool can_choose_folder() = 0;
  // Explains `message` and asks what to open. Only offers the choices that are possible.
  virtual StartChoice ask(const std::string& message, bool offer_folder, bool offer_samples) = 0;
  // The folder the user picked; nothing when cancelled.
  virtual std::optional<std::filesystem::path> choose_folder() = 0;
  // A message with only an OK button.
  virtual void tell(const std::string& message) = 0;
};

// The dialogs of this build's window host.
std::unique_ptr<StartDialogs> make_start_dialogs();

struct StartFolders {
  std::filesystem::path start_dir;         // where the program was started
  std::filesystem::path remembered_file;   // holds the game folder chosen last time
  std::filesystem::path installed_samples; // the sample data shipped with the program
  std::filesystem::path user_samples;      // the user's writable copy of it
};

// The per-user places of this system (XDG on Linux, %APPDATA%/%LOCALAPPDATA% on Windows) and
// the installed sample data beside the program.
StartFolders default_start_folders(const std::filesystem::path& start_dir);

// The folder to run the editor in, or nothing when the user chose to quit.
std::optional<std::filesystem::path> find_start_folder(const StartFolders& folders,
                                                       StartDialogs& dialogs);

// Copies the files of `from` that `to` lacks (never replacing the user's edits); false with
// nothing half-written when a copy fails.
bool copy_missing_files(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace host
